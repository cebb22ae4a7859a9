// A cell's cut of the puzzle picture holds exactly what sampling the picture and the cell's shape
// pixel by pixel gives (the cut is made from row and column tables, with integer alpha).
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/jigsaw/PictureCut.h"

using namespace engine;

namespace {

Sprite pattern(const char* name, int w, int h, int seed) {
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t((i * 37 + seed * 101 + (i >> 5) * 13) & 0xff);
    return makeSprite(name, w, h, std::move(rgba));
}

// The plain reading: the shape's alpha and the picture's pixel under each output pixel's centre.
std::vector<uint8_t> plainCut(const Sprite& picture, Rect whole, Rect part, const Sprite& shape) {
    const int w = std::max(1, int(std::lround(part.w))), h = std::max(1, int(std::lround(part.h)));
    std::vector<uint8_t> out(size_t(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (float(x) + 0.5f) / float(w), v = 1 - (float(y) + 0.5f) / float(h);
            const float alpha = shape ? shape->alphaAt(u, v) : 1;
            if (alpha <= 0) continue;
            const int sx = std::clamp(int((part.x + u * part.w - whole.x) / whole.w * float(picture->width)), 0, picture->width - 1);
            const int sy = std::clamp(int((1 - (part.y + v * part.h - whole.y) / whole.h) * float(picture->height)), 0, picture->height - 1);
            const uint8_t* s = &picture->pixels()[(size_t(sy) * picture->width + sx) * 4];
            uint8_t* d = &out[(size_t(y) * w + x) * 4];
            d[0] = s[0], d[1] = s[1], d[2] = s[2];
            d[3] = uint8_t(std::lround(float(s[3]) * alpha));
        }
    return out;
}

}  // namespace

TEST(PictureCutTest, TheCutHoldsThePixelsOfThePlainReading) {
    const Sprite picture = pattern("picture", 97, 61, 1), shape = pattern("shape", 23, 29, 2);
    struct Case {
        const char* name;
        Rect whole, part;
        Sprite shape;
    };
    const Case cases[] = {
        {"a cell inside, shaped", {10, 20, 300, 190}, {57.3f, 81.9f, 41.6f, 47.2f}, shape},
        {"a cell over the edge, shaped", {0, 0, 300, 190}, {280, -12, 40, 44}, shape},
        {"a cell larger than its shape", {0, 0, 90, 60}, {5, 5, 70, 50}, shape},
        {"no shape", {0, 0, 300, 190}, {12.5f, 30, 33, 21}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite cut = PictureCut::cut(picture, c.whole, c.part, c.shape);
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->pixels(), plainCut(picture, c.whole, c.part, c.shape));
    }
    EXPECT_FALSE(PictureCut::cut(nullptr, {0, 0, 1, 1}, {0, 0, 1, 1}, shape));
}
