/*
 * Checks the two halves of mip mapping: choosing a level for a drawn size, and making a smaller
 * level from a picture's pixels. The first test runs a table of sizes through levelFor(). The
 * second halves a 3 x 3 picture and compares the result with a plain average worked out beside it
 * and with words fixed by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/MipLevels.h"

using namespace engine;

TEST(MipLevelsTest, PicksTheSmallestLevelStillAtLeastTheDrawnSize) {
    struct Case {
        const char* name;
        int w, h;
        // The part is counted in pixels of the full-size picture: 500 of 1000 drawn at 125 is a
        // quarter, so it wants level 2.
        float partW, partH, drawnW, drawnH;
        int level;
    };
    // Both axes must still cover the drawn size: 1080 halves to 540, so 540 takes level 1 and 541
    // stays at 0. A side of 64 stops at level 3, 8 pixels, while 10 is not halved to 5.
    for (const Case& k : {
             Case{"own size", 1080, 1920, 1080, 1920, 1080, 1920, 0},
             Case{"larger", 100, 100, 100, 100, 300, 300, 0},
             Case{"a little smaller", 1080, 1920, 1080, 1920, 824, 1830, 0},
             Case{"exactly half (a 540 x 960 window)", 1080, 1920, 1080, 1920, 540, 960, 1},
             Case{"just over half", 1080, 1920, 1080, 1920, 541, 960, 0},
             Case{"0.38 of it", 1000, 1000, 1000, 1000, 380, 380, 1},
             Case{"a quarter", 1000, 1000, 1000, 1000, 250, 250, 2},
             Case{"one axis at its size", 1000, 1000, 1000, 1000, 100, 1000, 0},
             Case{"a part of it: half its pixels drawn at a quarter", 1000, 1000, 500, 500, 125, 125, 2},
             Case{"odd sizes round up", 999, 999, 999, 999, 500, 500, 1},
             Case{"never below the smallest kept size", 64, 64, 64, 64, 1, 1, 3},
             Case{"too small to halve", 10, 10, 10, 10, 2, 2, 0},
             Case{"nothing drawn", 100, 100, 100, 100, 0, 0, 0},
         })
        EXPECT_EQ(MipLevels::levelFor(k.w, k.h, k.partW, k.partH, k.drawnW, k.drawnH), k.level) << k.name;
}

TEST(MipLevelsTest, AHalvedPixelIsTheAlphaWeightedAverageOfItsFour) {
    // 3 x 3 (an odd column and row averaged alone); words 0xAABBGGRR.
    auto rgba = [](uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return a << 24 | b << 16 | g << 8 | r; };
    const uint32_t red = rgba(255, 0, 0, 255), clear = rgba(0, 255, 0, 0), blueHalf = rgba(0, 0, 255, 128);
    const uint32_t grey = rgba(100, 100, 100, 255), white = rgba(255, 255, 255, 255);
    const uint32_t px[9] = {red,      clear, grey,   //
                            blueHalf, red,   white,  //
                            grey,     grey,  blueHalf};
    const std::vector<uint32_t> half = MipLevels::halve(px, 3, 3);
    ASSERT_EQ(half.size(), 4u);
    // Plain averages of alpha and of colour times alpha: the clear pixel's green counts for nothing.
    auto average = [&](std::initializer_list<uint32_t> four) {
        double a = 0, c[3] = {0, 0, 0};
        for (uint32_t p : four) {
            const double pa = p >> 24;
            a += pa;
            for (int i = 0; i < 3; ++i) c[i] += ((p >> (8 * i)) & 0xFF) * pa;
        }
        uint32_t out = uint32_t(std::lround(a / 4)) << 24;
        // With no alpha at all the colour is 0, which also avoids dividing by zero.
        for (int i = 0; i < 3; ++i) out |= (a ? uint32_t(std::lround(c[i] / a)) : 0) << (8 * i);
        return out;
    };
    EXPECT_EQ(half[0], average({red, clear, blueHalf, red}));
    // Alpha is (255 + 0 + 128 + 255) / 4 = 159.5, rounded to 160. Red is 2 x 255 x 255 / 638 =
    // 203.8 and blue 255 x 128 / 638 = 51.2.
    EXPECT_EQ(half[0], rgba(204, 0, 51, 160));
    EXPECT_EQ(half[1], average({grey, grey, white, white}));
    EXPECT_EQ(half[2], average({grey, grey, grey, grey}));
    EXPECT_EQ(half[3], blueHalf);
    EXPECT_EQ(MipLevels::halve(&clear, 1, 1), std::vector<uint32_t>{0}) << "clear stays clear, colour and all";
}
