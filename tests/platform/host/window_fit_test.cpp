/*
 * Checks the choice of the first window's place and size against a table of displays, each with
 * its usable area and frame borders. The numbers expected are for the window's content, without
 * the frame.
 */
#include <gtest/gtest.h>

#include "platform/host/WindowFit.h"

using namespace engine;

// The first window is the largest 9:16 one whose frame fits the usable area, centred in it.
TEST(WindowFit, TheLargestNineBySixteenWindowWhoseFrameFitsTheUsableArea) {
    // Sizes go in whole steps of 9 x 16. At 1920 x 1080 without borders, 1080 / 16 gives 67 steps,
    // so 603 x 1072, placed at (1920 - 603) / 2 = 658 and 4. The smallest result is one step, even
    // where it overhangs the display.
    struct Case {
        const char* display;
        WindowFit::Area usable;
        WindowFit::Borders borders;
        WindowFit::Area expected;
    } cases[] = {
        // 768 high with a 40-point taskbar and a 37-point title bar: 691 left, the window 387 x 688.
        {"1366 x 768 laptop", {0, 0, 1366, 728}, {37, 1, 1, 1}, {489, 38, 387, 688}},
        {"1366 x 768, taskbar on top", {0, 32, 1366, 736}, {37, 0, 0, 0}, {489, 74, 387, 688}},
        {"1920 x 1080 desktop", {0, 0, 1920, 1040}, {30, 0, 0, 0}, {676, 31, 567, 1008}},
        {"no window manager (Xvfb)", {0, 0, 1280, 1024}, {}, {352, 0, 576, 1024}},
        {"4K at 200 % (points)", {0, 0, 1920, 1080}, {}, {658, 4, 603, 1072}},
        {"4K unscaled (pixels)", {0, 0, 3840, 2160}, {}, {1312, 0, 1215, 2160}},
        {"portrait phone-like screen, width bound", {0, 0, 720, 1600}, {}, {0, 160, 720, 1280}},
        {"second display to the right", {1920, 0, 1280, 1024}, {}, {2272, 0, 576, 1024}},
        {"a screen too small for any size", {0, 0, 5, 5}, {}, {-2, -5, 9, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        WindowFit::Area a = WindowFit::choose(c.usable, c.borders);
        // Cross-multiplied to keep the ratio test in whole numbers.
        EXPECT_EQ(a.w * 16, a.h * 9) << "9:16";
        EXPECT_EQ(a.x, c.expected.x);
        EXPECT_EQ(a.y, c.expected.y);
        EXPECT_EQ(a.w, c.expected.w);
        EXPECT_EQ(a.h, c.expected.h);
        // The 5 x 5 screen cannot hold even one step, so the fit is not demanded there.
        if (c.usable.w >= 9 && c.usable.h >= 16) {
            EXPECT_GE(a.y - c.borders.top, c.usable.y) << "the title bar is on the screen";
            EXPECT_LE(a.y + a.h + c.borders.bottom, c.usable.y + c.usable.h) << "so is the bottom row";
        }
    }
}
