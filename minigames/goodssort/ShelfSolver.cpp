/*
 * Searches the positions a deal can reach, each brought to one canonical form so that deals
 * differing only in shelf or item order count once. fromDeal builds the shelves; fewestMoves and
 * anySolution share one best-first search and differ only in how heavily it weighs lowerBound.
 * onePlyMoves uses the same moves and bound but plays a single game forward without looking back.
 * Sorted shelves leave the position and survive only as a count, which is what opens the covers.
 */
#include "minigames/goodssort/ShelfSolver.h"

#include <algorithm>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/core/Random.h"

namespace {

using Shelf = ShelfSolver::Shelf;
using Shelves = ShelfSolver::Shelves;

constexpr int kPlaces = 3;

bool sorted(const Shelf& shelf) {
    const auto& k = shelf.kinds;
    return k.size() == size_t(kPlaces) && k[0] == k[1] && k[1] == k[2];
}

// A position: the unsorted shelves, each shelf's kinds in order and the shelves in order (where a
// shelf stands or an item sits on it makes no difference), and how many shelves are sorted.
struct Position {
    Shelves shelves;
    int sortedShelves = 0;
};

// Takes the shelves by value because it sorts and moves them. Covers are compared only after the
// first loop has counted every sorted shelf: with opensAfter 2 and one shelf sorted before, a
// shelf sorted by this move raises the count to 2 and the cover becomes 0.
Position canonical(Shelves shelves, int sortedShelves) {
    Position out;
    out.sortedShelves = sortedShelves;
    for (auto& shelf : shelves) {
        if (sorted(shelf)) {
            ++out.sortedShelves;
            continue;
        }
        std::sort(shelf.kinds.begin(), shelf.kinds.end());
        out.shelves.push_back(std::move(shelf));
    }
    for (auto& shelf : out.shelves)
        if (shelf.opensAfter <= out.sortedShelves) shelf.opensAfter = 0;
    // Must follow the cover update, since shelves are ordered by opensAfter first; sorting earlier
    // could give equal positions different orders.
    std::sort(out.shelves.begin(), out.shelves.end());
    return out;
}

// Every kind sorted: what is left are empty shelves.
bool done(const Position& p) {
    return std::all_of(p.shelves.begin(), p.shelves.end(), [](const Shelf& s) { return s.kinds.empty(); });
}

// Adding 1 keeps the byte 0 free to end each shelf, so kinds and covers must stay within 0 to 254.
// The sorted count is left out: within one search the total of shelves is fixed, so the number of
// unsorted shelves in the key already tells it.
std::string keyOf(const Position& p) {
    std::string key;
    for (const Shelf& shelf : p.shelves) {
        key.push_back(char(shelf.opensAfter + 1));
        for (int kind : shelf.kinds) key.push_back(char(kind + 1));
        key.push_back(char(0));
    }
    return key;
}

struct Move {
    size_t from, to;
    int kind;
};

// Every move worth trying: one item of each kind of each open shelf onto each open shelf with room
// (shelves holding the same are one choice).
std::vector<Move> movesOf(const Position& p) {
    const Shelves& shelves = p.shelves;
    auto usable = [&](size_t i) { return shelves[i].opensAfter == 0; };
    auto roomy = [&](size_t i) { return usable(i) && shelves[i].kinds.size() < size_t(kPlaces); };
    std::vector<Move> out;
    for (size_t from = 0; from < shelves.size(); ++from) {
        if (!usable(from)) continue;
        const auto& kinds = shelves[from].kinds;
        for (size_t i = 0; i < kinds.size(); ++i) {
            // The kinds are in order, so equal copies are neighbours and only the first of them is
            // tried.
            if (i > 0 && kinds[i - 1] == kinds[i]) continue;
            for (size_t to = 0; to < shelves.size(); ++to) {
                if (to == from || !roomy(to)) continue;
                bool seen = false;
                // A target is dropped when an earlier roomy shelf holds the same. The source is
                // not counted as that earlier shelf, because it cannot be the target itself.
                for (size_t e = 0; e < to && !seen; ++e) seen = e != from && roomy(e) && shelves[e] == shelves[to];
                if (!seen) out.push_back({from, to, kinds[i]});
            }
        }
    }
    return out;
}

// The indices in the move belong to this very position; canonical reorders the shelves, so a move
// cannot be reused on the result.
Position apply(const Position& p, const Move& m) {
    Shelves shelves = p.shelves;
    auto& from = shelves[m.from].kinds;
    from.erase(std::find(from.begin(), from.end(), m.kind));
    shelves[m.to].kinds.push_back(m.kind);
    return canonical(std::move(shelves), p.sortedShelves);
}

}  // namespace

Shelves ShelfSolver::fromDeal(const std::vector<int>& kinds, const std::vector<int>& dealtShelves,
                              const std::vector<int>& opensAfter) {
    // The count reaches the longer of the two lists, so a last shelf that gets no goods exists
    // only if opensAfter has an entry for it.
    int count = int(opensAfter.size());
    for (int s : dealtShelves) count = std::max(count, s + 1);
    Shelves shelves(static_cast<size_t>(count));
    for (size_t i = 0; i < opensAfter.size(); ++i) shelves[i].opensAfter = opensAfter[i];
    // Copies come in threes: entries 0 to 2 are kinds[0], entries 3 to 5 are kinds[1]. Negative
    // shelves are passed over.
    for (size_t i = 0; i < dealtShelves.size() && i / 3 < kinds.size(); ++i)
        if (dealtShelves[i] >= 0) shelves[size_t(dealtShelves[i])].kinds.push_back(kinds[i / 3]);
    return shelves;
}

// A kind lying two and one needs 3 - 2 = 1 move, one lying on three shelves 3 - 1 = 2, and a
// sorted kind adds nothing. A move shifts one copy, so the bound drops by at most 1 each time,
// which is what lets fewestMoves call its result exact.
int ShelfSolver::lowerBound(const Shelves& shelves) {
    std::map<int, int> most;
    for (const Shelf& shelf : shelves) {
        if (sorted(shelf)) continue;
        std::map<int, int> here;
        for (int kind : shelf.kinds) ++here[kind];
        for (auto [kind, n] : here) most[kind] = std::max(most[kind], n);
    }
    int bound = 0;
    for (auto [kind, n] : most) bound += kPlaces - n;
    return bound;
}

ShelfSolver::Search ShelfSolver::fewestMoves(const Shelves& shelves, long budget) { return search(shelves, budget, 1); }

// With weight 4 a position one step nearer by the bound outranks one reached in up to three fewer
// moves, so the search dives towards sorted shelves and exact stays false.
ShelfSolver::Search ShelfSolver::anySolution(const Shelves& shelves, long budget) { return search(shelves, budget, 4); }

ShelfSolver::Search ShelfSolver::search(const Shelves& start, long budget, int boundWeight) {
    struct Open {
        int f, g;
        std::string key;
        // The queue puts the greatest element on top, so the comparison is turned round to bring
        // up the smallest f.
        bool operator<(const Open& o) const { return f != o.f ? f > o.f : g < o.g; }  // deepest first on ties
    };
    std::unordered_map<std::string, std::pair<int, Position>> best;  // fewest moves known, position
    std::priority_queue<Open> open;
    Position first = canonical(start, 0);
    std::string firstKey = keyOf(first);
    open.push({boundWeight * lowerBound(first.shelves), 0, firstKey});
    best.emplace(std::move(firstKey), std::make_pair(0, std::move(first)));
    Search result;
    // Ending with moves at -1 has two meanings: explored below the budget says every reachable
    // position was tried and no solution exists; otherwise the budget ran out.
    while (!open.empty() && result.explored < budget) {
        Open at = open.top();
        open.pop();
        auto found = best.find(at.key);
        // A better path pushes a second entry and leaves the old one in the queue; the old one is
        // skipped here and does not use up budget.
        if (found->second.first < at.g) continue;  // reached in fewer moves since
        const Position p = found->second.second;
        ++result.explored;
        if (done(p)) {
            result.moves = at.g;
            result.exact = boundWeight == 1;
            return result;
        }
        for (const Move& m : movesOf(p)) {
            Position next = apply(p, m);
            std::string key = keyOf(next);
            auto it = best.find(key);
            if (it != best.end() && it->second.first <= at.g + 1) continue;
            // Worked out before the position is moved into the map on the next line.
            const int f = at.g + 1 + boundWeight * lowerBound(next.shelves);
            best.insert_or_assign(key, std::make_pair(at.g + 1, std::move(next)));
            open.push({f, at.g + 1, std::move(key)});
        }
    }
    return result;
}

// The seed alone drives the ties, so the same shelves, seed and limit give the same result.
int ShelfSolver::onePlyMoves(const Shelves& start, uint32_t seed, int limit) {
    std::mt19937 draw(seed);
    Position p = canonical(start, 0);
    std::string previous;
    for (int moves = 0; moves < limit; ++moves) {
        if (done(p)) return moves;
        std::vector<Position> choices;
        int bestScore = 0;
        for (const Move& m : movesOf(p)) {
            Position next = apply(p, m);
            if (keyOf(next) == previous) continue;
            // A sorted shelf first, then what brings most copies together.
            const int score = (next.sortedShelves - p.sortedShelves) * 1000 - lowerBound(next.shelves);
            // Scores are usually negative, so the first choice is taken whatever its score, not
            // measured against the initial 0. With a bound of 5 left, a move that sorts a shelf
            // scores 995 and any other -5.
            if (choices.empty() || score > bestScore) {
                choices.clear();
                bestScore = score;
            }
            if (score == bestScore) choices.push_back(std::move(next));
        }
        if (choices.empty()) return -1;
        previous = keyOf(p);
        p = std::move(choices[size_t(engine::Random::range(draw, 0, int(choices.size())))]);
    }
    // The loop tests before each move, so the last allowed move still has to be checked here.
    return done(p) ? limit : -1;
}
