#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/BuildPaths.h"
#include "platform/core/Log.h"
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
