// The pile under the real physics: fruits dropped over and over settle inside the container and
// come to rest, even thrown hard at the floor or a wall, and the same seed with the same drops
// gives the same pile and the same score.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "FruitMergeFixture.h"

using namespace engine;

namespace {

class PileTest : public FruitMergeFixture {
protected:
    // Drops a fruit at each x in turn, each as soon as the game lets the next one go.
    void dropAll(const std::vector<float>& xs) {
        for (float x : xs) {
            for (int i = 0; i < 600 && !(hanging() && game->gameState == GameState::Ready); ++i) frames(1);
            ASSERT_NE(hanging(), nullptr);
            dropAt(x);
        }
    }
    static std::vector<float> drops(int n) {
        std::vector<float> xs;
        for (int i = 0; i < n; ++i) xs.push_back(float((i * 37) % 19) * 0.5f - 4.5f);
        return xs;
    }
    // Positions, angles and types of every fruit and the score, bit for bit.
    uint64_t hash() {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        for (Fruit* f : fruits()) {
            Vec3 p = f->node().position();
            mix(std::bit_cast<uint32_t>(p.x));
            mix(std::bit_cast<uint32_t>(p.y));
            mix(std::bit_cast<uint32_t>(f->node().localEulerAngles().z));
            mix(uint64_t(f->fruitType));
        }
        mix(uint64_t(game->score));
        return h;
    }
};

}  // namespace

TEST_F(PileTest, DroppedFruitsSettleInsideTheContainerAndComeToRest) {
    dropAll(drops(30));
    seconds(6);
    ASSERT_GT(fruits().size(), 8u);
    for (Fruit* f : fruits()) {
        if (f->fruitState == FruitState::Ready) continue;
        const float r = radius(int(f->fruitType));
        Vec3 p = f->node().position();
        EXPECT_GE(p.x, game->leftWallPos + r - 0.05f) << f->node().name();
        EXPECT_LE(p.x, game->rightWallPos - r + 0.05f) << f->node().name();
        EXPECT_GE(p.y, floorY() + r - 0.05f) << f->node().name();
        EXPECT_LT(std::hypot(f->body()->velocity().x, f->body()->velocity().y), 0.05f) << f->node().name();
    }
    EXPECT_GT(game->score, 0);
}

TEST_F(PileTest, FruitsDroppedOnOneSpotRollOffOneAnotherInsteadOfStandingInATower) {
    dropAll(std::vector<float>(16, 0.0f));
    seconds(4);
    int offCentre = 0, landed = 0;
    for (Fruit* f : fruits()) {
        if (f->fruitState == FruitState::Ready) continue;
        ++landed;
        offCentre += std::abs(f->node().position().x) > radius(int(f->fruitType)) * 0.5f;
    }
    ASSERT_GT(landed, 3);
    EXPECT_GT(offCentre, landed / 2);
}

TEST_F(PileTest, FruitsThrownHardAtTheFloorOrAWallStayInside) {
    Fruit* down = place(1, {-2, 4});
    down->body()->setVelocity({0, -400});
    Fruit* side = place(1, {2, -5});
    side->body()->setVelocity({400, 0});
    seconds(3);
    EXPECT_GE(down->node().position().y, floorY());
    EXPECT_LE(side->node().position().x, game->rightWallPos);
    EXPECT_GE(side->node().position().y, floorY());
}

TEST_F(PileTest, TheSameSeedAndTheSameDropsGiveTheSamePileAndScore) {
    auto run = [this] {
        Random::seed(99);
        open();
        dropAll(drops(24));
        seconds(3);
        return std::pair{hash(), game->score};
    };
    auto first = run();
    auto second = run();
    EXPECT_EQ(first, second);
    EXPECT_GT(first.second, 0);
}
