#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/BuildPaths.h"
#include "platform/core/Log.h"
#include "platform/resources/BakedPicture.h"
#include "platform/resources/Resources.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

// A real picture of the build's art, as bytes.
std::string starPng() {
    std::ifstream in(std::string(TIDY_BUILD_ASSETS_DIR) + "/resources/UI/star_gold.png", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(ResourcesTest, PicturesKnowTheirSizeAtOnceAndDecodeWhenFirstAskedFor) {
    const std::string png = starPng();
    ASSERT_GT(png.size(), 24u);
    testsupport::TempAssets assets;
    assets.write("resources/Pic.png", png);
    // Only the header survives: the size is known, the pixels are not.
    assets.write("resources/Broken.png", png.substr(0, 40) + std::string(200, 'x'));

    Sprite pic = Resources::sprite("Pic");
    ASSERT_TRUE(pic);
    EXPECT_GT(pic->width, 0);
    EXPECT_EQ(pic->pixels().size(), size_t(pic->width) * pic->height * 4);
    EXPECT_GT(pic->alphaAt(0.5f, 0.5f), 0.5f);  // the middle of the star is opaque

    Log::Capture log;
    Log::setQuiet(true);
    Sprite broken = Resources::sprite("Broken");
    Log::setQuiet(false);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->width, pic->width);
    EXPECT_TRUE(log.lines().empty());  // nothing is read until the pixels are needed
    Log::setQuiet(true);
    const auto& pixels = broken->pixels();
    Log::setQuiet(false);
    ASSERT_EQ(pixels.size(), size_t(broken->width) * broken->height * 4);
    EXPECT_EQ(broken->alphaAt(0.5f, 0.5f), 0.0f);  // shown as empty, never as garbage
    EXPECT_TRUE(log.contains("could not be decoded"));
}

// The baked form beside a PNG is read in its place: the same pixels, and the spans of its rows with
// them. A baked form older than its PNG, or broken, gives way to the PNG.
TEST(ResourcesTest, TheBakedFormBesideAPictureIsReadInItsPlaceUnlessItIsOlderOrBroken) {
    const std::string png = starPng();
    testsupport::TempAssets assets;
    assets.write("resources/Star.png", png);
    const std::vector<uint8_t> truth = Resources::sprite("Star")->pixels();
    const int w = Resources::sprite("Star")->width, h = Resources::sprite("Star")->height;
    const std::string baked = BakedPicture::encode(w, h, truth.data(), 3);
    ASSERT_FALSE(baked.empty());

    // The baked form holds other pixels than the PNG here, to tell which one was read.
    std::vector<uint8_t> clear(truth.size(), 0);
    const std::string bakedClear = BakedPicture::encode(w, h, clear.data(), 3);
    namespace fs = std::filesystem;
    const fs::path pix = assets.root() / "resources/Star.pix";
    struct Case {
        const char* name;
        std::string bytes;
        bool older;
        bool bakedRead;
        const char* logged;
    };
    const Case cases[] = {
        {"fresh", bakedClear, false, true, ""},
        {"older than its PNG", bakedClear, true, false, ""},
        {"cut short", bakedClear.substr(0, bakedClear.size() / 2), false, false, "is broken"},
        {"of another size", BakedPicture::encode(w, h / 2, clear.data(), 3), false, false, "is not the baked form of its PNG"},
        {"holding fewer pixels than it says", bakedClear.substr(0, 12) + BakedPicture::encode(w, h / 2, clear.data(), 3).substr(12),
         false, false, "is broken"},
        {"the same pixels", baked, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assets.write("resources/Star.pix", c.bytes);
        auto pngTime = fs::last_write_time(assets.root() / "resources/Star.png");
        fs::last_write_time(pix, c.older ? pngTime - std::chrono::seconds(10) : pngTime + std::chrono::seconds(10));
        Resources::clearCache();
        Log::Capture log;
        Log::setQuiet(true);
        Sprite s = Resources::sprite("Star");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->width, w);
        const auto& pixels = s->pixels();
        Log::setQuiet(false);
        const bool readClear = pixels == clear;
        EXPECT_EQ(readClear, c.bakedRead && c.bytes == bakedClear);
        if (!c.bakedRead) EXPECT_EQ(pixels, truth);
        if (*c.logged) EXPECT_TRUE(log.contains(c.logged) && log.contains("Star.pix"));
        else EXPECT_TRUE(log.lines().empty());
        // The row spans come with the pixels: the middle row of the star is opaque somewhere, a clear one nowhere.
        ASSERT_EQ(s->rows().size(), size_t(h));
        const RowSpan& middle = s->rows()[h / 2];
        if (readClear) EXPECT_EQ(middle.end - middle.begin, 0);
        else EXPECT_GT(middle.to - middle.from, 0);
    }
}

// Beyond the budget, pictures not drawn lately let their pixels go, except one marked to stay.
namespace {

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// A few hundred bytes of PNG whose header claims width x height pixels.
std::string pngClaiming(uint32_t width, uint32_t height) {
    auto chunk = [](const std::string& type, const std::string& data) {
        return be32(uint32_t(data.size())) + type + data + be32(crc32(type + data));
    };
    const std::string ihdr = be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", std::string(150, '\x5a')) + chunk("IEND", "");
}

}  // namespace

// A picture larger than the game ever shows is refused from its header, before memory is taken for it.
TEST(ResourcesTest, APictureLargerThanTheGameShowsIsRefusedFromItsHeader) {
    for (auto [w, h] : {std::pair<uint32_t, uint32_t>{100000, 100000}, {16384, 16384}, {4097, 16}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        testsupport::TempAssets assets;
        assets.write("resources/Huge.png", pngClaiming(w, h));
        Resources::clearCache();
        Log::Capture log;
        Log::setQuiet(true);
        Sprite s = Resources::sprite("Huge");
        if (s) (void)s->pixels();
        Log::setQuiet(false);
        EXPECT_TRUE(!s || s->pixels().empty());
        EXPECT_FALSE(log.lines().empty());
    }
    // A baked picture claiming 8192 x 8192 is refused the same way.
    testsupport::TempAssets assets;
    assets.write("resources/Huge.pix", std::string("TPIX\x00\x20\x00\x00\x00\x20\x00\x00", 12) + std::string(100, '\0'));
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    Log::setQuiet(true);
    EXPECT_FALSE(BakedPicture::decode((assets.root() / "resources/Huge.pix").string(), w, h, rgba));
    Log::setQuiet(false);
    EXPECT_TRUE(rgba.empty());
    Resources::clearCache();
}

TEST(ResourcesTest, TheBudgetLetsIdlePicturesGoButNotOneKeptDecoded) {
    testsupport::TempAssets assets;
    assets.write("resources/A.png", starPng());
    assets.write("resources/B.png", starPng());
    Sprite a = Resources::sprite("A"), b = Resources::sprite("B");
    a->pixels(), b->pixels();
    b->keepDecoded = true;
    for (int i = 0; i < 20; ++i) SpriteAsset::tick();
    Resources::keepPicturesWithin(0, 10);
    EXPECT_FALSE(a->decoded());
    EXPECT_TRUE(b->decoded());
    EXPECT_FALSE(a->opaque());  // the star has clear corners: remembered, not decoded again to tell
    EXPECT_FALSE(a->decoded());
    EXPECT_GT(a->pixels().size(), 0u);  // decoded again when asked
}

// A picture's settings file sets its nine-slice borders and scale; values a renderer cannot use
// (negative, beyond any picture, of the wrong type) leave the defaults and say why.
TEST(ResourcesTest, PictureSettingsKeepOnlyValuesInRange) {
    struct Case {
        const char* text;
        float left, top, pixelsPerUnit;
        const char* logged;  // empty: nothing
    };
    const Case cases[] = {
        {R"({"border": [10, 20, 30, 40], "pixelsPerUnit": 50})", 10, 40, 50, ""},
        {R"({"border": [10, 20, 30]})", 0, 0, 100, "/border is not four pixel counts"},
        {R"({"border": [-1, 0, 0, 0]})", 0, 0, 100, "/border is not four pixel counts"},
        {R"({"border": [1e300, 0, 0, 0]})", 0, 0, 100, "/border is not four pixel counts"},
        {R"({"border": ["8", 0, 0, 0]})", 0, 0, 100, "/border is not four pixel counts"},
        {R"({"pixelsPerUnit": 0})", 0, 0, 100, "/pixelsPerUnit is out of range"},
        {R"({"pixelsPerUnit": 1e39})", 0, 0, 100, "/pixelsPerUnit is out of range"},
        {R"([1, 2])", 0, 0, 100, "are not a JSON object"},
        {"{", 0, 0, 100, "are not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SpriteAsset picture;
        Log::setQuiet(true);
        Log::Capture log;
        Resources::applyPictureSettings(picture, c.text, "Pic.png.json");
        Log::setQuiet(false);
        EXPECT_EQ(picture.borderLeft, c.left);
        EXPECT_EQ(picture.borderTop, c.top);
        EXPECT_EQ(picture.pixelsPerUnit, c.pixelsPerUnit);
        if (*c.logged) EXPECT_TRUE(log.contains(c.logged) && log.contains("Pic.png.json"));
        else EXPECT_TRUE(log.lines().empty());
    }
}
