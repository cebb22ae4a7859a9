// The rewarded skip in the tidy-level scene, through the real binary from a fresh data folder: the
// skip button slides in 10 to 19 s after the scene starts; pressed with a rewarded video that pays,
// the saved level moves on by the next-level rule, the next level loads, and nothing counts as
// completed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using namespace e2e;

namespace {

const json kSkip = {{"path", "TransCanvas/SafeArea/SkipBtn"}};
const std::string kLevels = "Canvas/Background/Level";  // + model id

double leftOf(DriverClient& game, const json& query) { return one(game, query)["rect"][0].get<double>(); }

// Presses the skip button once it has slid in, with a paying video, and lets the next level arrive.
void skipWithAPayingVideo(DriverClient& game) {
    game.send({{"cmd", "ads"}, {"video", true}, {"reward", true}});
    tap(game, kSkip);
    wait(game, 3);
}

void expectNothingCompleted(DriverClient& game) {
    json saved = store(game);
    EXPECT_FALSE(saved.contains("NolvlCompleted"));
    for (auto& [key, value] : saved.items()) {
        EXPECT_NE(key.rfind("LevelCount", 0), 0u) << key;
        EXPECT_NE(key.rfind("LevelCompleted", 0), 0u) << key;
    }
}

}  // namespace

TEST(SkipE2E, ARewardedSkipPlaysTheNextLevelWithoutCompletingThisOne) {
    DriverClient game({"--scene", "Plimsy"});
    ASSERT_TRUE(shown(game, {{"path", kLevels + "12"}})) << "level index 0";
    const double parked = leftOf(game, kSkip);
    EXPECT_GE(parked, 1080) << "waits off screen";
    wait(game, 9.9);
    EXPECT_EQ(leftOf(game, kSkip), parked) << "not before 10 s";
    wait(game, 10);
    const double in = leftOf(game, kSkip);
    EXPECT_GT(in, 540);
    EXPECT_LE(in + one(game, kSkip)["rect"][2].get<double>(), 1080) << "slid in by 19.8 s";

    skipWithAPayingVideo(game);
    EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Plimsy");
    EXPECT_FALSE(shown(game, {{"path", kLevels + "12"}}));
    EXPECT_TRUE(shown(game, {{"path", kLevels + "7"}})) << "level index 1 plays";
    EXPECT_EQ(store(game)["PlimsyLevel"], 1);
    expectNothingCompleted(game);
    EXPECT_EQ(designTails(game), (std::vector<std::string>{":GameSceneLoaded:Plimsy", ":GameScene: Plimsy",
                                                           ":GameSceneLoaded:Plimsy"}));
    EXPECT_EQ(progressions(game), (std::vector<std::string>{"start PlimsyLevel12 0", "start PlimsyLevel7 0"}));
    EXPECT_EQ(adCalls(game), (std::vector<std::string>{"initialise", "show video", "result video rewarded"}));
    EXPECT_EQ(leftOf(game, kSkip), parked) << "the new level starts its own cycle";
}

TEST(SkipE2E, SkippingALevelChosenAheadOfTheSavedOneMovesTheSavedLevelPastIt) {
    DriverClient game;
    wait(game, 2);
    tap(game, {{"onClick", "OpenLevelPnl"}});
    wait(game, 3);
    tap(game, {{"path", "Canvas/LevelDimmer/LevelPnl/LevelScroll/Content/Row1/4"}});  // " Level 5"
    wait(game, 3);
    ASSERT_TRUE(shown(game, {{"path", kLevels + "0"}})) << "level index 4 is model id 0";

    wait(game, 17);
    skipWithAPayingVideo(game);
    EXPECT_TRUE(shown(game, {{"path", kLevels + "9"}})) << "level index 5 plays";
    EXPECT_EQ(store(game)["PlimsyLevel"], 5) << "4 was ahead of the saved 0: setLvl(5)";
    expectNothingCompleted(game);
    EXPECT_EQ(designTails(game), (std::vector<std::string>{":Open Level:4", ":GameSceneLoaded:Plimsy",
                                                           ":GameScene: Plimsy", ":GameSceneLoaded:Plimsy"}));
}
