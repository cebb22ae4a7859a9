#include "minigames/goodssort/ShelfDeal.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

// Deals tried before giving up on chance.
constexpr int kMaxRedeals = 10000;

// One draw among the numbers of [0, count) that are not taken (uniform, as redrawing until a free
// one comes up would be, without the unbounded loop).
int drawFree(int count, const std::vector<int>& taken) {
    std::vector<int> free;
    for (int n = 0; n < count; ++n)
        if (std::find(taken.begin(), taken.end(), n) == taken.end()) free.push_back(n);
    if (free.empty()) return -1;
    return free[size_t(engine::Random::range(0, int(free.size())))];
}

}  // namespace

std::vector<int> ShelfDeal::drawNumbers(int shelfCount, int itemCount) {
    std::vector<int> numbers{shelfCount};
    for (int i = 0; i < shelfCount - 1; ++i) {
        int n = drawFree(itemCount, numbers);
        if (n < 0) break;  // fewer pictures than kinds: the level loader refuses such levels first
        numbers.push_back(n);
    }
    return numbers;
}

bool ShelfDeal::acceptable(const std::vector<int>& onShelf, int kind) {
    switch (onShelf.size()) {
        case 0: return true;
        case 1: return onShelf[0] != kind;
        case 2: return onShelf[0] != onShelf[1] && onShelf[0] != kind && onShelf[1] != kind;
        default: return false;
    }
}

std::vector<int> ShelfDeal::dealShelves(int shelfCount, const std::vector<int>& kinds, int* redeals) {
    if (redeals) *redeals = 0;
    if (shelfCount < 3 || int(kinds.size()) > shelfCount - 1) {
        engine::Log::error("ShelfDeal: " + std::to_string(kinds.size()) + " kinds cannot be dealt onto " +
                           std::to_string(shelfCount) + " shelves");
        return {};
    }
    std::vector<int> dealt;
    std::vector<std::vector<int>> shelves;
    std::vector<int> open;
    for (int attempt = 0; attempt <= kMaxRedeals; ++attempt) {
        dealt.clear();
        shelves.assign(size_t(shelfCount), {});
        bool stuck = false;
        for (int kind : kinds) {
            for (int copy = 0; copy < 3 && !stuck; ++copy) {
                open.clear();
                for (int s = 0; s < shelfCount; ++s)
                    if (acceptable(shelves[size_t(s)], kind)) open.push_back(s);
                if (open.empty()) {
                    stuck = true;
                    break;
                }
                int shelf = open[size_t(engine::Random::range(0, int(open.size())))];
                shelves[size_t(shelf)].push_back(kind);
                dealt.push_back(shelf);
            }
            if (stuck) break;
        }
        if (!stuck) return dealt;
        if (redeals) ++*redeals;
    }
    // Never reached in practice (a redeal is needed about once in a few hundred levels); if luck ran
    // out this badly, deal kind k onto shelves k, k + 1 and k + 2, which always fits.
    engine::Log::warning("ShelfDeal: no random deal for " + std::to_string(shelfCount) + " shelves; dealing in turn");
    dealt.clear();
    for (size_t k = 0; k < kinds.size(); ++k)
        for (int copy = 0; copy < 3; ++copy) dealt.push_back((int(k) + copy) % shelfCount);
    return dealt;
}
