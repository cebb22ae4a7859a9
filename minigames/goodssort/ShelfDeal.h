#pragma once
// The random start of a goods-sort level: which kinds of goods it holds and on which shelf each
// copy starts. A level of n shelves holds n - 1 kinds, three copies of each, so exactly one shelf's
// worth of places is free. No shelf starts with more than three goods or with two of one kind, so
// nothing is sorted before the player moves.
#include <vector>

class ShelfDeal {
public:
    // The level's item numbers (`randomNumbers`): the shelf count first, then shelfCount - 1 numbers
    // drawn from 0 to itemCount - 1, each different from those before. The goods of the level are
    // the first shelfCount - 1 of them.
    static std::vector<int> drawNumbers(int shelfCount, int itemCount);

    // Whether a shelf holding `onShelf` (the kinds of its goods) can take one more of `kind`:
    // empty; one item of another kind; or two items of two other kinds.
    static bool acceptable(const std::vector<int>& onShelf, int kind);

    // The shelf of every copy, three per kind in the order of `kinds`, each drawn uniformly among the
    // shelves acceptable at that moment. When a copy finds none acceptable (two empty shelves left
    // for the last kind, every other one full) the whole deal starts again; `redeals` counts that.
    // Needs at least three shelves and at most shelfCount - 1 kinds.
    static std::vector<int> dealShelves(int shelfCount, const std::vector<int>& kinds, int* redeals = nullptr);
};
