// The rewarded skip pays for the next tidy level, so no mini-game offers it: opened from the home
// menu's mini-game panel, each of the six plays past the time the offer would have slid in by with
// no skip button on screen, and is still itself afterwards.
#include <gtest/gtest.h>

#include <string>

#include "DriverClient.h"
#include "GameQueries.h"

using namespace e2e;

TEST(MiniGameSkipE2E, NoneOfTheSixMiniGamesOffersTheSkip) {
    const std::string scenes[] = {"Goods sort", "Hexagon Puzzle", "JigsawGame", "RotationLevel", "2048 Merge", "OddOneOut"};
    DriverClient game;
    wait(game, 1.5);
    for (int tile = 0; tile < 6; ++tile) {
        SCOPED_TRACE(scenes[tile]);
        tap(game, {{"name", "MiniBtn"}});
        wait(game, 1.5);
        tap(game, {{"name", std::to_string(tile)}, {"tag", "MiniGame"}});
        wait(game, 1.5);
        ASSERT_EQ(game.send({{"cmd", "scene"}})["scene"], scenes[tile]);
        // The offer would have slid in by 19 s; check past two of its turns.
        for (int s = 0; s < 40; s += 4) {
            wait(game, 4);
            EXPECT_FALSE(shown(game, {{"path", "TransCanvas/SafeArea/SkipBtn"}})) << "after " << s + 4 << " s";
        }
        EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], scenes[tile]);
        game.send({{"cmd", "key"}, {"key", "escape"}});
        wait(game, 2);
        // A timed game's clock may have run out meanwhile: the back key closes its panel first.
        if (game.send({{"cmd", "scene"}})["scene"] != "Home") {
            game.send({{"cmd", "key"}, {"key", "escape"}});
            wait(game, 2);
        }
        ASSERT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
        // The rating prompt may open over the home menu after two results; none came here.
    }
    const auto ads = adCalls(game);
    for (const auto& a : ads) EXPECT_EQ(a.find("show"), std::string::npos) << a;
    EXPECT_EQ(game.finish(), 0);
}
