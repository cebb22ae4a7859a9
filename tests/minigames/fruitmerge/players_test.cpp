// Seeded players on the real scene and physics, to hold the game's difficulty where it belongs: a
// careless player (drops anywhere) loses within about a hundred drops, a greedy one (drops on a fruit
// of its own kind wherever one is) within a few hundred, and a good one (drops on the reachable top
// of the pile where the fruit fits best, keeping the pile low) still makes the big fruits.
// Each game's figures are printed; the README quotes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "FruitMergeFixture.h"

using namespace engine;

namespace {

enum class Style { Careless, Greedy, Good };

struct Outcome {
    int drops = 0;      // drops made before the round ended (or the cap)
    bool lost = false;  // the round ended at the line
    int largest = 0;    // the largest fruit type made
    int score = 0;
};

class FruitMergePlayersTest : public FruitMergeFixture {
protected:
    static constexpr int kDropCap = 800;

    Outcome play(Style style, uint32_t seed) {
        Random::seed(seed);
        open();
        std::mt19937 hand(seed);
        Outcome out;
        while (out.drops < kDropCap) {
            int waited = 0;
            while (!(hanging() && game->gameState == GameState::Ready) && game->gameState != GameState::GameOver &&
                   waited++ < 900)
                frames(1);
            if (game->gameState == GameState::GameOver || !hanging()) break;
            for (Fruit* f : fruits()) out.largest = std::max(out.largest, int(f->fruitType));
            dropAt(aim(style, hand));
            ++out.drops;
        }
        seconds(2);  // a last fruit over the line still ends the round
        out.lost = game->gameState == GameState::GameOver;
        out.score = game->score;
        for (Fruit* f : fruits()) out.largest = std::max(out.largest, int(f->fruitType));
        return out;
    }

    float aim(Style style, std::mt19937& hand) {
        Fruit* next = hanging();
        const float r = next->offSet;
        const float low = game->leftWallPos + r, high = game->rightWallPos - r;
        std::uniform_real_distribution<float> anywhere(low, high);
        if (style == Style::Careless) return anywhere(hand);
        if (style == Style::Greedy) {
            // The highest landed fruit of its own kind, else anywhere.
            Fruit* best = nullptr;
            for (Fruit* f : landed())
                if (f->fruitType == next->fruitType && (!best || f->node().position().y > best->node().position().y))
                    best = f;
            return best ? std::clamp(best->node().position().x, low, high) : anywhere(hand);
        }
        // Good: of the spots across the jar, the one whose top fruit is nearest in kind (its own kind
        // best of all), then the lowest.
        float bestX = 0, bestCost = 1e9f;
        for (int i = 0; i <= 40; ++i) {
            const float x = low + (high - low) * float(i) / 40;
            const Fruit* top = topAt(x, r);
            const float height = top ? top->node().position().y + top->offSet : floorY();
            const int gap = top ? int(top->fruitType) - int(next->fruitType) : 3;
            const float kind = gap == 0 ? -6.0f : gap > 0 ? float(gap) : float(-gap) * 2.5f;
            const float cost = kind + 0.6f * height;
            if (cost < bestCost) bestCost = cost, bestX = x;
        }
        return bestX;
    }

    std::vector<Fruit*> landed() {
        std::vector<Fruit*> out;
        for (Fruit* f : fruits())
            if (f->fruitState == FruitState::Collision) out.push_back(f);
        return out;
    }
    // The landed fruit a fruit of radius r dropped at x would meet first.
    Fruit* topAt(float x, float r) {
        Fruit* top = nullptr;
        float topY = -1e9f;
        for (Fruit* f : landed()) {
            const Vec3 p = f->node().position();
            const float dx = std::abs(p.x - x), reach = r + f->offSet;
            if (dx >= reach) continue;
            const float meet = p.y + std::sqrt(reach * reach - dx * dx);
            if (meet > topY) topY = meet, top = f;
        }
        return top;
    }

    static const char* name(Style s) { return s == Style::Careless ? "careless" : s == Style::Greedy ? "greedy" : "good"; }

    std::vector<Outcome> games(Style style) {
        std::vector<Outcome> out;
        for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
            out.push_back(play(style, seed));
            const Outcome& o = out.back();
            std::printf("fruit merge %s player, seed %u: %s after %d drops, largest fruit %d, score %d\n", name(style),
                        seed, o.lost ? "lost" : "still playing", o.drops, o.largest, o.score);
        }
        return out;
    }
    static int median(std::vector<Outcome> v, int Outcome::*field) {
        std::sort(v.begin(), v.end(), [field](const Outcome& a, const Outcome& b) { return a.*field < b.*field; });
        return v[v.size() / 2].*field;
    }
};

}  // namespace

// The bounds leave room for the spread between samples: any change to what draws from the game's
// generator before a round deals other fruits, and a greedy player's median has moved from 183 to
// 144 drops that way. So the greedy player is held to outlast the careless one on the same seeds.
TEST_F(FruitMergePlayersTest, ACarelessPlayerLosesWithinAboutAHundredDrops) {
    auto careless = games(Style::Careless);
    for (const Outcome& o : careless) EXPECT_TRUE(o.lost && o.drops <= 200) << o.drops;
    EXPECT_LE(median(careless, &Outcome::drops), 130);
}

TEST_F(FruitMergePlayersTest, AGreedyPlayerLastsLongerButLosesWithinAFewHundredDrops) {
    auto greedy = games(Style::Greedy);
    auto careless = games(Style::Careless);
    for (const Outcome& o : greedy) EXPECT_TRUE(o.lost);
    EXPECT_GT(median(greedy, &Outcome::drops), median(careless, &Outcome::drops) * 6 / 5);
    EXPECT_LE(median(greedy, &Outcome::drops), 400);
}

TEST_F(FruitMergePlayersTest, AGoodPlayerReachesTheBigFruits) {
    auto good = games(Style::Good);
    EXPECT_GE(median(good, &Outcome::largest), int(FruitType::Nine));
    EXPECT_GE(std::max_element(good.begin(), good.end(), [](auto& a, auto& b) { return a.largest < b.largest; })->largest,
              int(FruitType::Ten));
}
