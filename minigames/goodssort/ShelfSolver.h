#pragma once
// Plays goods sort in the abstract: shelves of three places holding kinds of goods, three of each
// kind. A move takes one item off an open, unsorted shelf onto a free place of another open shelf;
// a shelf holding three of one kind is sorted and locked. A covered shelf opens once as many shelves
// as it asks for are sorted; until then nothing is taken from it or put on it. Measures how hard a
// deal is: the fewest moves that sort it, and how many a player who looks one move ahead makes.
#include <cstdint>
#include <vector>

class ShelfSolver {
public:
    struct Shelf {
        std::vector<int> kinds;  // in any order, at most three
        int opensAfter = 0;      // sorted shelves it waits for (0: open)
        bool operator<(const Shelf& o) const { return opensAfter != o.opensAfter ? opensAfter < o.opensAfter : kinds < o.kinds; }
        bool operator==(const Shelf& o) const { return opensAfter == o.opensAfter && kinds == o.kinds; }
    };
    using Shelves = std::vector<Shelf>;

    struct Search {
        int moves = -1;      // the moves of the solution found (-1: none found)
        bool exact = false;  // no solution is shorter
        long explored = 0;   // positions looked at
    };

    // The shelves of a deal: ShelfDeal's shelf of every copy, three per kind in the order of `kinds`,
    // with each shelf's cover (none when `opensAfter` is short).
    static Shelves fromDeal(const std::vector<int>& kinds, const std::vector<int>& dealtShelves,
                            const std::vector<int>& opensAfter);

    // No solution is shorter: for each kind, the copies off its fullest shelf must each move once.
    static int lowerBound(const Shelves& shelves);

    // The fewest moves that sort every kind (A* over positions), looking at no more than `budget`.
    static Search fewestMoves(const Shelves& shelves, long budget = 400000);
    // Some way to sort every kind, found quickly (the search pushed on by the bound), not the
    // shortest: enough to know a deal can be played to its end.
    static Search anySolution(const Shelves& shelves, long budget);

    // A player who sorts a shelf when one move does it, else makes the move that brings most copies
    // together (ties broken by the seed), never undoing the last move. The moves to sort everything,
    // or -1 when it gives up after `limit` moves or has no move left.
    static int onePlyMoves(const Shelves& shelves, uint32_t seed, int limit = 400);

private:
    static Search search(const Shelves& shelves, long budget, int boundWeight);
};
