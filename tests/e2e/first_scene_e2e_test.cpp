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

// Untimed, it ends when its jar fills to the top: the continue panel's rewarded offer answers with
// the toast, and ending the round reaches the result panel.
TEST(FirstSceneE2E, FruitMergeFirstFillsUpOffersTheContinueToastAndEndsOnTheResult) {
    DriverClient game({"--scene", "2048 Merge", "--ads", "none"});
    wait(game, 1.5);
    expectOneOfEachProcessObject(game);
    EXPECT_EQ(designTails(game).front(), ":GameSceneLoaded:2048 Merge");

    const json continuePanel = {{"name", "watchAdPanel"}};
    for (int i = 0; i < 800 && !shown(game, continuePanel); ++i) {
        const double x = 120 + (i * 7 % 9) * 105;
        game.send({{"cmd", "drag"}, {"from", {x, 900}}, {"to", {x, 900}}, {"seconds", 0.1}});
        wait(game, 1.1);
    }
    wait(game, 1);
    ASSERT_TRUE(shown(game, continuePanel));
    tap(game, {{"name", "ContinueBtn"}});
    wait(game, 0.3);
    EXPECT_TRUE(shown(game, {{"path", "ToastCanvas/Toast/Text"}, {"text", "Ad Not Available!"}}));

    tap(game, {{"name", "EndBtn"}});
    wait(game, 4);
    ASSERT_TRUE(shown(game, {{"path", "TransCanvas/Panel/Result"}}));
    tap(game, {{"onClick", "TransitionEffect.GoHome"}});
    wait(game, 1.5);
    EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
    expectOneOfEachProcessObject(game);
}

namespace {

// A mini-game opened first: its process objects, then either its clock runs out into the shared
// game-over panel (or its own time-out panel), whose rewarded offer answers with the toast, and the
// loss reaches the result panel and home; or its back control goes home.
struct MiniGame {
    const char* scene;
    const char* lesson;      // the control that ends a first-visit lesson, or null
    double runOut;           // seconds of play until the clock runs out; 0 for an untimed game
    const char* offer;       // the rewarded offer's control on the time-out panel
    const char* toast;       // its text when no ad is available
    const char* decline;     // the control that takes the loss, or null when the offer's toast ends the run
    const char* back;        // the back control of an untimed game
};

class FirstSceneMiniGameE2E : public ::testing::TestWithParam<MiniGame> {};

}  // namespace

TEST_P(FirstSceneMiniGameE2E, MakesTheProcessObjectsAndReachesItsResultOrHome) {
    const MiniGame& g = GetParam();
    DriverClient game({"--scene", g.scene, "--ads", "none"});
    wait(game, 1.5);
    expectOneOfEachProcessObject(game);
    const auto tails = designTails(game);
    EXPECT_NE(std::find(tails.begin(), tails.end(), std::string(":GameSceneLoaded:") + g.scene), tails.end());
    if (g.lesson) {
        tap(game, {{"onClick", g.lesson}});
        wait(game, 1);
    }
    if (g.runOut > 0) {
        wait(game, g.runOut + 1);
        tap(game, {{"onClick", g.offer}});
        wait(game, 0.3);
        EXPECT_TRUE(shown(game, {{"path", "ToastCanvas/Toast/Text"}, {"text", g.toast}})) << g.scene;
        if (g.decline) tap(game, {{"onClick", g.decline}});
        wait(game, 5);
        ASSERT_TRUE(shown(game, {{"path", "TransCanvas/Panel/Result"}})) << g.scene;
        tap(game, {{"onClick", "TransitionEffect.GoHome"}});
    } else {
        tap(game, {{"onClick", g.back}});
    }
    wait(game, 1.5);
    EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
    expectOneOfEachProcessObject(game);
}

INSTANTIATE_TEST_SUITE_P(
    MiniGames, FirstSceneMiniGameE2E,
    ::testing::Values(
        MiniGame{"Goods sort", nullptr, 240, "ExtraTimeByWatchAd", "AD Not Available", "GetTimeLater", nullptr},
        // Its clock waits for the first-visit tutorial, whose back control still goes home.
        MiniGame{"Hexagon Puzzle", nullptr, 0, nullptr, nullptr, nullptr, "DeleteShapes.GoToHome"},
        MiniGame{"OddOneOut", "OddOneOutTutorial.OddIdentification", 60, "OddOneOut.WatchAd", "Ad Not Available", nullptr,
                 nullptr},
        MiniGame{"RotationLevel", nullptr, 0, nullptr, nullptr, nullptr, "RotatorGameController.Back"},
        MiniGame{"JigsawGame", nullptr, 240, "ExtraTimeByWatchAd", "AD Not Available", "GetTimeLater", nullptr}),
    [](const auto& info) {
        std::string name = info.param.scene;
        std::erase(name, ' ');
        return name;
    });
