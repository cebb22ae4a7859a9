#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/BuildPaths.h"
#include "platform/core/Log.h"
#include "platform/resources/BakedPicture.h"
#include "platform/files/Files.h"
#include "platform/resources/Assets.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/render/ScreenCapture.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

// A real picture of the build's art, as the build writes it (baked) and as a PNG of the same pixels,
// the form a TIDY_ASSETS folder may bring.
Sprite buildStar() {
    auto bytes = Files::readBytes(TIDY_BUILD_ASSETS_DIR "/resources/UI/star_gold.pix");
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!bytes || !BakedPicture::decode(*bytes, "star", w, h, rgba)) return nullptr;
    return makeSprite("star", w, h, std::move(rgba));
}

std::string starPng() {
    const std::vector<uint8_t> png = SdlRenderer::createHeadless()->capture().encodePng(buildStar());
    return std::string(png.begin(), png.end());
}

std::string starBaked() {
    Sprite star = buildStar();
    return BakedPicture::encode(star->width, star->height, star->pixels().data(), 3);
}

}  // namespace

// Either form: the size is known from the header at once, the pixels are decoded when first needed,
// and a file whose body is broken shows as empty (with a log line), never as garbage.
TEST(ResourcesTest, PicturesKnowTheirSizeAtOnceAndDecodeWhenFirstAskedFor) {
    for (const auto& [ext, bytes] : {std::pair<std::string, std::string>{".png", starPng()}, {".pix", starBaked()}}) {
        SCOPED_TRACE(ext);
        ASSERT_GT(bytes.size(), 40u);
        testsupport::TempAssets assets;
        assets.write("resources/Pic" + ext, bytes);
        // Only the header survives: the size is known, the pixels are not.
        assets.write("resources/Broken" + ext, bytes.substr(0, 40) + std::string(200, 'x'));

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
        EXPECT_EQ(broken->alphaAt(0.5f, 0.5f), 0.0f);
        EXPECT_TRUE(log.contains("could not be decoded"));
    }
}

// The first root holding a picture in any form wins (an override folder's PNG over the build's baked
// picture); within a root the baked form is read. The row spans come with the pixels.
TEST(ResourcesTest, TheFirstRootHoldingAPictureWinsAndWithinARootItsBakedForm) {
    Sprite star = buildStar();
    const int w = star->width, h = star->height;
    const std::vector<uint8_t> clear(size_t(w) * h * 4, 0);
    const std::string bakedClear = BakedPicture::encode(w, h, clear.data(), 3);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> first, second;  // files of each root
        bool clearRead;
    };
    const Case cases[] = {
        {"a PNG in the first root, the baked form in the second", {{"Star.png", starPng()}}, {{"Star.pix", bakedClear}}, false},
        {"both forms in one root", {{"Star.png", starPng()}, {"Star.pix", bakedClear}}, {}, true},
        {"only the second root", {}, {{"Star.pix", bakedClear}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempAssets first, second;
        for (auto& [file, bytes] : c.first) first.write("resources/" + file, bytes);
        for (auto& [file, bytes] : c.second) second.write("resources/" + file, bytes);
        Assets::setFolders({first.root().string(), second.root().string()});
        Sprite s = Resources::sprite("Star");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->width, w);
        EXPECT_EQ(s->pixels() == clear, c.clearRead);
        if (!c.clearRead) {
            EXPECT_EQ(s->pixels(), star->pixels());
        }
        // The middle row of the star is opaque somewhere, a clear one nowhere.
        ASSERT_EQ(s->rows().size(), size_t(h));
        const RowSpan& middle = s->rows()[h / 2];
        if (c.clearRead) EXPECT_EQ(middle.end - middle.begin, 0);
        else EXPECT_GT(middle.to - middle.from, 0);
    }
}

// A baked picture that is not one, or holds fewer pixels than its header says, is named in the log
// and gives no picture or an empty one.
TEST(ResourcesTest, ABrokenBakedPictureIsNamedAndShowsNothing) {
    Sprite star = buildStar();
    const int w = star->width, h = star->height;
    const std::string baked = starBaked();
    struct Case {
        const char* name;
        std::string bytes;
        bool sprite;
        const char* logged;
    };
    const Case cases[] = {
        {"not a baked picture", "PNG? no" + std::string(40, 'x'), false, "is not a baked picture"},
        {"cut short", baked.substr(0, baked.size() / 2), true, "is broken"},
        {"holding fewer pixels than it says", baked.substr(0, 12) + BakedPicture::encode(w, h / 2, star->pixels().data(), 3).substr(12),
         true, "is broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempAssets assets;
        assets.write("resources/Star.pix", c.bytes);
        Log::Capture log;
        Log::setQuiet(true);
        Sprite s = Resources::sprite("Star");
        if (s) {
            EXPECT_EQ(std::count(s->pixels().begin(), s->pixels().end(), 0), std::ptrdiff_t(s->pixels().size()));
        }
        Log::setQuiet(false);
        EXPECT_EQ(bool(s), c.sprite);
        EXPECT_TRUE(log.contains(c.logged) && log.contains("Star.pix"));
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
    EXPECT_FALSE(BakedPicture::decode(*Assets::readBytes("resources/Huge.pix"), "Huge.pix", w, h, rgba));
    Log::setQuiet(false);
    EXPECT_TRUE(rgba.empty());
    Resources::clearCache();
}

TEST(ResourcesTest, TheBudgetLetsIdlePicturesGoButNotOneKeptDecoded) {
    testsupport::TempAssets assets;
    assets.write("resources/A.pix", starBaked());
    assets.write("resources/B.pix", starBaked());
    Sprite a = Resources::sprite("A"), b = Resources::sprite("B");
    a->pixels(), b->pixels();
    b->keepDecoded = true;
    for (int i = 0; i < 20; ++i) SpriteAsset::tick();
    Resources::keepPicturesWithin(0, SpriteAsset::clock() - 10);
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
        Resources::applyPictureSettings(picture, c.text, "Pic.pix.json");
        Log::setQuiet(false);
        EXPECT_EQ(picture.borderLeft, c.left);
        EXPECT_EQ(picture.borderTop, c.top);
        EXPECT_EQ(picture.pixelsPerUnit, c.pixelsPerUnit);
        if (*c.logged) EXPECT_TRUE(log.contains(c.logged) && log.contains("Pic.pix.json"));
        else EXPECT_TRUE(log.lines().empty());
    }
}
