/*
 * Checks how text is laid out and drawn: which font face a character gets, where lines break, how
 * best fit picks a size, where the picture lands in its box and what malformed input gives. Most
 * checks compare one result with another or with the box, not with exact glyph sizes, so they
 * don't hang on a font's precise metrics. The font library is built once and shared by the tests,
 * while the rasterizer and the style are new for each one.
 */
#include <gtest/gtest.h>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextRasterizer.h"

using namespace engine;
using Face = FontLibrary::Face;

namespace {

struct TextRasterizerTest : ::testing::Test {
    static FontLibrary& fonts() {
        static FontLibrary library;
        return library;
    }
    TextRasterizer text{fonts()};
    TextStyle style;
    void SetUp() override { style.fontSize = 40; }
};

}  // namespace

TEST_F(TextRasterizerTest, EachScriptTakesAFaceThatHasIt) {
    struct Case { uint32_t c; Face face; };
    for (auto [c, face] : {Case{'A', Face::Sans}, Case{0x03B1, Face::Sans}, Case{0x0928, Face::Devanagari},
                           Case{0x0628, Face::Arabic}, Case{0x6F22, Face::Cjk}, Case{0x3042, Face::Cjk},
                           Case{0x30AB, Face::Cjk}, Case{0xD55C, Face::Cjk}, Case{0x1F34E, Face::Emoji}})
        EXPECT_EQ(fonts().faceFor(c), face) << std::hex << c;
}

TEST_F(TextRasterizerTest, WrapsAtSpacesAndBetweenHanCharactersOnlyWhenTheStyleWraps) {
    float line = text.measure("word", style, 40, 0).y;
    Vec2 one = text.measure("word word word", style, 40, 0);
    // Half the width of three words holds one word but not two, so each word gets its own line.
    // The width of 0 used above sets no limit.
    Vec2 wrapped = text.measure("word word word", style, 40, one.x * 0.5f);
    EXPECT_NEAR(one.y, line, 0.5f);
    EXPECT_GT(wrapped.y, line * 2);
    EXPECT_LE(wrapped.x, one.x * 0.5f);

    // Eight characters of about 40 each need some 320, so a width of 100 forces several lines
    // although there is no space to break at.
    Vec2 han = text.measure("漢字漢字漢字漢字", style, 40, 100);
    EXPECT_GT(han.y, line * 2);
    EXPECT_LE(han.x, 100);

    style.wrap = false;
    EXPECT_NEAR(text.measure("word word word", style, 40, one.x * 0.5f).y, line, 0.5f);
    EXPECT_GT(text.measure("two\nlines", style, 40, 0).y, line * 1.5f);  // a line break always breaks
}

TEST_F(TextRasterizerTest, BestFitShrinksToTheBoxButNotBelowTheMinimum) {
    style.bestFit = true;
    style.minSize = 12;
    EXPECT_EQ(text.fittedSize("Hi", style, {400, 100}), 40);
    float fitted = text.fittedSize("A rather long sentence to fit", style, {300, 60});
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 12);
    Vec2 s = text.measure("A rather long sentence to fit", style, fitted, 300);
    EXPECT_LE(s.x, 300.5f);
    EXPECT_LE(s.y, 60.5f);
    // 400 letters don't fit this box even at 12: the minimum wins over the box.
    EXPECT_EQ(text.fittedSize(std::string(400, 'x'), style, {100, 20}), 12);
}

TEST_F(TextRasterizerTest, AlignmentPlacesThePictureInItsBox) {
    Vec2 box{600, 200};
    auto place = [&](TextAlign a) {
        style.align = a;
        auto pic = text.rasterize("Tidy", style, box, 1);
        EXPECT_TRUE(pic.surface);
        return pic.placement;
    };
    Rect upperLeft = place(TextAlign::UpperLeft), centre = place(TextAlign::MiddleCenter),
         lowerRight = place(TextAlign::LowerRight);
    EXPECT_NEAR(upperLeft.x, 0, 2);
    EXPECT_NEAR(upperLeft.y, 0, 2);
    EXPECT_NEAR(centre.x + centre.w / 2, 300, 2);
    EXPECT_NEAR(centre.y + centre.h / 2, 100, 2);
    // y grows downwards in a placement, so the lower right corner is x + w near 600 and y + h near
    // 200.
    EXPECT_NEAR(lowerRight.x + lowerRight.w, 600, 2);
    EXPECT_NEAR(lowerRight.y + lowerRight.h, 200, 2);
}

TEST_F(TextRasterizerTest, BrokenOrEmptyTextDrawsSafely) {
    // 0xff and 0xfe never occur in UTF-8, and the text stops two bytes into a three-byte
    // character. The readable part must still have a width.
    EXPECT_GT(text.measure("\xff\xfe ok \xe2\x82", style, 40, 0).x, 0);
    // A lead byte with nothing after it; the test here is that the call returns.
    text.rasterize("\xc3", style, {100, 100}, 1);
    EXPECT_FALSE(text.rasterize("", style, {100, 100}, 1).surface);
    EXPECT_FALSE(text.rasterize("text", style, {0, 100}, 1).surface);
}
