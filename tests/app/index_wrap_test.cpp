/*
 * Checks that wrapIndex maps a value onto 0 to count - 1, with negatives counting back from the
 * end.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/IndexWrap.h"

TEST(WrapIndex, AlwaysLandsInTheRangeNegativesAndDamagedValuesIncluded) {
    struct Case {
        int value, count, expected;
    };
    // INT_MIN leaves remainder -3 for 19, so 16 is expected; a count of zero or less gives 0.
    for (Case c : {Case{0, 19, 0}, Case{18, 19, 18}, Case{19, 19, 0}, Case{40, 19, 2}, Case{-1, 19, 18},
                   Case{-19, 19, 0}, Case{-20, 6, 4}, Case{INT_MIN, 19, 16}, Case{INT_MAX, 6, 1},
                   Case{5, 0, 0}, Case{5, -3, 0}})
        EXPECT_EQ(wrapIndex(c.value, c.count), c.expected) << c.value << " in " << c.count;
}
