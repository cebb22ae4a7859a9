// The solver the levels are measured with and the game checks covered deals with: fewest moves on
// small boards worked out by hand, covers that make a deal unplayable, and the one-look player.
#include <gtest/gtest.h>

#include "minigames/goodssort/ShelfSolver.h"

namespace {

using Shelves = ShelfSolver::Shelves;

struct Board {
    const char* what;
    Shelves shelves;
    int fewest;  // -1: cannot be sorted
    int bound;
};

const Board kBoards[] = {
    {"one move sorts", {{{1, 1}}, {{1}}, {{}}}, 1, 1},
    // A.2 -> B, C.1 -> A, B.1 -> A (sorted), C.2 -> B (sorted).
    {"three shelves of two, one place free on each", {{{1, 2}}, {{1, 2}}, {{1, 2}}}, 4, 4},
    // Only A and B can be used, one place free on each: no three of a kind ever meet.
    {"the cover waits for a sort the open shelves cannot make", {{{1, 2}}, {{1, 2}}, {{1, 2}, 1}}, -1, 4},
    // B.1 -> A sorts the 1s and opens C; then C.3 -> B, D.2 -> C, B.3 -> D: the full shelves need
    // the emptied one, one move more than the bound.
    {"a cover that opens after the first sort", {{{1, 1}}, {{1}}, {{2, 2, 3}, 1}, {{2, 3, 3}}}, 4, 3},
};

TEST(ShelfSolver, FindsTheFewestMovesAndKnowsAnUnplayableDeal) {
    for (const Board& b : kBoards) {
        EXPECT_EQ(ShelfSolver::lowerBound(b.shelves), b.bound) << b.what;
        auto fewest = ShelfSolver::fewestMoves(b.shelves);
        EXPECT_EQ(fewest.moves, b.fewest) << b.what;
        EXPECT_EQ(fewest.exact, b.fewest >= 0) << b.what;
        auto any = ShelfSolver::anySolution(b.shelves, 600);
        EXPECT_EQ(any.moves >= 0, b.fewest >= 0) << b.what;
        EXPECT_GE(any.moves, b.fewest) << b.what;
        const int player = ShelfSolver::onePlyMoves(b.shelves, 1);
        if (b.fewest < 0) EXPECT_EQ(player, -1) << b.what;
        else EXPECT_GE(player, b.fewest) << b.what;
    }
}

TEST(ShelfSolver, ReadsADealShelfByShelfWithItsCovers) {
    // Kinds 7 and 9, three copies each, dealt onto shelves 0, 1, 2 and 1, 2, 0; shelf 2 covered.
    Shelves shelves = ShelfSolver::fromDeal({7, 9}, {0, 1, 2, 1, 2, 0}, {0, 0, 1});
    ASSERT_EQ(shelves.size(), 3u);
    EXPECT_EQ(shelves[0].kinds, (std::vector<int>{7, 9}));
    EXPECT_EQ(shelves[1].kinds, (std::vector<int>{7, 9}));
    EXPECT_EQ(shelves[2].kinds, (std::vector<int>{7, 9}));
    EXPECT_EQ(shelves[2].opensAfter, 1);
    EXPECT_EQ(ShelfSolver::fewestMoves(shelves).moves, -1);
}

}  // namespace
