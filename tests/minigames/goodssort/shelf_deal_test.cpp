// The random start of a level: the kinds drawn, and the shelf of every copy over many seeds and
// every shelf count the levels use, including the deals that must start again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "minigames/goodssort/ShelfDeal.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

TEST(ShelfDeal, TheNumbersStartWithTheShelfCountThenDrawDistinctPictures) {
    for (int n = 3; n <= 32; ++n) {
        engine::Random::seed(uint64_t(n));
        std::vector<int> numbers = ShelfDeal::drawNumbers(n, 33);
        ASSERT_EQ(numbers.size(), size_t(n)) << n << " shelves";
        EXPECT_EQ(numbers[0], n) << "item number n is always among the kinds";
        std::vector<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << n << " shelves: a kind twice";
        EXPECT_GE(sorted.front(), 0);
        EXPECT_LT(sorted.back(), 33);
    }
}

TEST(ShelfDeal, AShelfTakesAKindOnlyWhenNothingOfItOrTwoAlikeStandThere) {
    struct Case { std::vector<int> onShelf; int kind; bool ok; };
    for (const Case& c : std::vector<Case>{
             {{}, 4, true},         {{1}, 4, true},        {{4}, 4, false},       {{1, 2}, 4, true},
             {{1, 4}, 4, false},    {{1, 1}, 4, false},    {{1, 2, 3}, 4, false},
         })
        EXPECT_EQ(ShelfDeal::acceptable(c.onShelf, c.kind), c.ok) << c.onShelf.size() << " items, kind " << c.kind;
}

TEST(ShelfDeal, EveryDealEndsWithThreeOfEachKindAndNothingSortedOrOverfull) {
    int redealt = 0;
    for (int n = 3; n <= 20; ++n) {
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            engine::Random::seed(seed * 97 + uint64_t(n));
            std::vector<int> kinds = ShelfDeal::drawNumbers(n, 33);
            kinds.pop_back();  // n - 1 kinds: the last number drawn is not used
            int redeals = 0;
            std::vector<int> dealt = ShelfDeal::dealShelves(n, kinds, &redeals);
            redealt += redeals;
            ASSERT_EQ(dealt.size(), kinds.size() * 3) << n << " shelves, seed " << seed;
            std::vector<std::map<int, int>> shelves{size_t(n)};
            std::vector<int> count(static_cast<size_t>(n), 0);
            for (size_t i = 0; i < dealt.size(); ++i) {
                ASSERT_GE(dealt[i], 0);
                ASSERT_LT(dealt[i], n);
                shelves[size_t(dealt[i])][kinds[i / 3]] += 1;
                count[size_t(dealt[i])] += 1;
            }
            for (int s = 0; s < n; ++s) {
                EXPECT_LE(count[size_t(s)], 3) << n << " shelves, seed " << seed;
                for (auto [kind, copies] : shelves[size_t(s)])
                    EXPECT_EQ(copies, 1) << n << " shelves, seed " << seed << ": kind " << kind << " twice on shelf " << s;
            }
        }
    }
    // Dead ends do come up (the last kind finding two empty shelves and every other one full); the
    // deal started again each time and still ended.
    EXPECT_GT(redealt, 0);
}

TEST(ShelfDeal, TooFewShelvesOrTooManyKindsDealNothingAndSaySo) {
    engine::Log::Capture log;
    engine::Log::setQuiet(true);
    EXPECT_TRUE(ShelfDeal::dealShelves(2, {5}).empty());
    EXPECT_TRUE(ShelfDeal::dealShelves(4, {1, 2, 3, 4}).empty());
    engine::Log::setQuiet(false);
    EXPECT_TRUE(log.contains("ShelfDeal: 1 kinds cannot be dealt onto 2 shelves"));
    EXPECT_TRUE(log.contains("ShelfDeal: 4 kinds cannot be dealt onto 4 shelves"));
}

}  // namespace
