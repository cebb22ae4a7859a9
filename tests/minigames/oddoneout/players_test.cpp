// Seeded players on the real scene, to hold that looking beats guessing: a blind tapper taps every
// cell in reading order, eight taps a second, without looking; a looker looks the cells over in a
// random order, a tenth of a second each, compares each with the rest and taps the ones that differ.
// Both play until the clock first runs out; the grids each cleared are printed (the README quotes
// them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <tuple>

#include "OddOneOutFixture.h"
#include "minigames/oddoneout/OddCell.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

class OddOneOutPlayersTest : public OddOneOutFixture {
protected:
    static constexpr int kTapFrames = 8;    // a blind tap every eighth of a second, as fast as a thumb goes
    static constexpr int kLookFrames = 6;   // a tenth of a second to look at a cell
    static constexpr int kReactFrames = 18; // and 0.3 s to tap one seen to differ

    bool timedOut() { return active("TimeOutPanel") || game->isgameOver; }
    // A grid ready to play: built, not yet cleared.
    bool gridReady() {
        return !grid()->children().empty() && int(grid()->childCount()) == game->gridCellCount &&
               game->foundOdd < game->totalOddCount && !game->levelCoplete;
    }
    bool waitForGrid() {
        for (int i = 0; i < 600 && !timedOut() && !gridReady(); ++i) frames(1);
        return !timedOut() && gridReady();
    }
    // What the player sees of a cell: its picture or letter, and which way round it faces.
    std::tuple<const void*, std::string, bool> look(int position) {
        Node* content = OddCell::content(cell(position));
        auto* image = content->get<Image>();
        auto* text = content->get<Text>();
        return {image ? image->sprite.get() : nullptr, text ? text->text : "", content->localScale().x < 0};
    }

    int blindTapper(uint32_t seed) {
        Random::seed(seed);
        open();
        play();
        while (waitForGrid()) {
            const int grids = int(grid()->childCount());
            for (int p = 0; p < grids && gridReady() && !timedOut(); ++p) {
                tap(p);
                frames(kTapFrames);
            }
        }
        return game->currLevel - 1;
    }

    int looker(uint32_t seed) {
        Random::seed(seed);
        open();
        play();
        std::mt19937 eyes(seed);
        while (waitForGrid()) {
            const int cells = int(grid()->childCount());
            std::map<std::tuple<const void*, std::string, bool>, int> seen;
            for (int p = 0; p < cells; ++p) ++seen[look(p)];
            const auto usual = std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
            std::vector<int> order(static_cast<size_t>(cells));
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), eyes);
            for (int p : order) {
                if (!gridReady() || timedOut()) break;
                frames(kLookFrames);
                if (look(p) == usual) continue;
                frames(kReactFrames);
                tap(p);
            }
        }
        return game->currLevel - 1;
    }
};

}  // namespace

TEST_F(OddOneOutPlayersTest, LookingClearsFarMoreGridsThanTappingBlindly) {
    std::vector<int> blind, looking;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        blind.push_back(blindTapper(seed));
        looking.push_back(looker(seed));
        std::printf("odd one out, seed %u: blind tapper cleared %d grids, looker %d\n", seed, blind.back(), looking.back());
    }
    for (size_t i = 0; i < blind.size(); ++i) EXPECT_LE(blind[i] * 4, looking[i]) << "seed " << i + 1;
    EXPECT_LE(*std::max_element(blind.begin(), blind.end()), 6);
    EXPECT_GE(*std::min_element(looking.begin(), looking.end()), 20);
}
