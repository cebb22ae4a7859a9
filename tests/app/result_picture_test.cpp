// The result's picture of a board: an area grown towards a square, kept on the 1080 x 1920 canvas.
#include <gtest/gtest.h>

#include "app/ResultPicture.h"

using engine::Rect;

// Here y grows upwards, so the row at y 1800 is near the top of the canvas.
TEST(ResultPictureSquared, GrowsTheShorterSideAboutTheMiddleAndKeepsItOnTheCanvas) {
    struct Case {
        const char* what;
        Rect area, squared;
    };
    // The column at the right edge has its middle at x 980. A side of 600 would run from 680 to
    // 1280, so it is pushed back to 480. The 1500 tall area can only widen to 1080 and stays short
    // of a square.
    const Case cases[] = {
        {"a tall column in the middle", {340, 400, 400, 1000}, {40, 400, 1000, 1000}},
        {"a tall column at the left edge", {0, 400, 300, 900}, {0, 400, 900, 900}},
        {"a tall column at the right edge", {880, 400, 200, 600}, {480, 400, 600, 600}},
        {"taller than the canvas is wide", {300, 100, 400, 1500}, {0, 100, 1080, 1500}},
        {"a wide row near the top", {40, 1800, 1000, 100}, {40, 920, 1000, 1000}},
        {"a square", {100, 200, 500, 500}, {100, 200, 500, 500}},
    };
    for (const Case& c : cases) EXPECT_EQ(ResultPicture::squared(c.area), c.squared) << c.what;
}
