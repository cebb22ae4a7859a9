// Every play scene works as the first scene of a process (a launch with --scene): it makes the
// objects that live for the whole process itself, so the ads object, the toast, the sounds and the
// result panel work there exactly as after the home menu, and its way out reaches a home menu that
// makes none of them twice. Ads are off, so every rewarded offer answers with the toast.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using namespace e2e;

namespace {

const json kNoAdToast = {{"path", "ToastCanvas/Toast/Text"}, {"text", "AD Not Available"}};

bool played(DriverClient& game, const std::string& clip) {
    auto clips = clipsPlayed(game);
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

void expectOneOfEachProcessObject(DriverClient& game) {
    for (const char* name : {"TransCanvas", "Ads", "Sound", "LevelCatalogue"})
        EXPECT_EQ(nodes(game, {{"path", name}}).size(), 1u) << name;
    EXPECT_EQ(adCalls(game).front(), "initialise");
}

}  // namespace

TEST(FirstSceneE2E, LevelSceneFirstOffersTheSkipToastAndBackGoesHome) {
    DriverClient game({"--scene", "Plimsy", "--ads", "none"});
    wait(game, 1);
    expectOneOfEachProcessObject(game);
    EXPECT_EQ(designTails(game).front(), ":GameSceneLoaded:Plimsy");

    wait(game, 19);  // the skip button has slid in
    tap(game, {{"path", "TransCanvas/SafeArea/SkipBtn"}});
    wait(game, 0.5);
    EXPECT_TRUE(shown(game, kNoAdToast));

    tap(game, {{"onClick", "GameController.Back"}});
    EXPECT_TRUE(played(game, "Sounds/click"));
    wait(game, 1);
    EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
    expectOneOfEachProcessObject(game);
}

TEST(FirstSceneE2E, TimedSceneFirstRunsOutIntoTheLossResultThenGoesHome) {
    DriverClient game({"--scene", "TimedPlay", "--ads", "none"});
    wait(game, 1);
    expectOneOfEachProcessObject(game);

    wait(game, 65.5);
    ASSERT_TRUE(shown(game, {{"path", "TransCanvas/GameOverDimmer/GameOverPnl"}}));
    EXPECT_TRUE(played(game, "Sounds/failure"));
    tap(game, {{"onClick", "ExtraTimeByWatchAd"}});
    wait(game, 0.5);
    EXPECT_TRUE(shown(game, kNoAdToast));

    tap(game, {{"onClick", "GetTimeLater"}});
    wait(game, 4);
    EXPECT_TRUE(shown(game, {{"path", "TransCanvas/Panel/Result"}}));
    tap(game, {{"onClick", "TransitionEffect.GoHome"}});
    wait(game, 1);
    EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
    expectOneOfEachProcessObject(game);
}
