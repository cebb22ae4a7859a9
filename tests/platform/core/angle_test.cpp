/*
 * Checks the two angle helpers with tables of inputs, mostly at the edges where rounding could
 * give a full turn or a negative zero.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"

using engine::deltaDegrees;
using engine::wrapDegrees;

TEST(Angles, WrapFoldsIntoOneTurn) {
    const struct { float in, out; } cases[] = {
        {0, 0}, {-0.0f, 0}, {360, 0}, {720, 0}, {-360, 0}, {359.99997f, 359.99997f}, {-0.0001f, 359.9999f},
        {30, 30}, {-30, 330}, {390, 30}, {-390, 330}, {300, 300},
    };
    for (auto c : cases) {
        float w = wrapDegrees(c.in);
        EXPECT_NEAR(w, c.out, 1e-3f) << c.in;
        // The tolerance above would accept 360 or a tiny negative value, so the range is checked
        // exactly. The sign test is needed too, since -0.0 passes as >= 0.
        EXPECT_GE(w, 0.0f) << c.in;
        EXPECT_LT(w, 360.0f) << c.in;
        EXPECT_FALSE(std::signbit(w)) << c.in;
    }
}

TEST(Angles, DeltaIsTheShortestSignedTurn) {
    // A half turn is always reported as +180: both -180 and 540 are half a turn from 0.
    const struct { float from, to, delta; } cases[] = {
        {0, 10, 10}, {10, 0, -10}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180},
        {0, 358, -2}, {0, 360.0001f, 0}, {-0.0001f, 0, 0}, {0, 540, 180}, {90, -90, 180},
    };
    for (auto c : cases) EXPECT_NEAR(deltaDegrees(c.from, c.to), c.delta, 1e-3f) << c.from << " -> " << c.to;
}
