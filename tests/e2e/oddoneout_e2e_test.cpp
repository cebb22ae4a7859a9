// Odd one out through the real binary from a fresh install: opened from the home menu's mini-game
// panel, the first-visit lesson, grids cleared by tapping their odd cells, one rewarded extension,
// and the run's end on the shared result panel with its score, the best saved, and "Play again".
#include <gtest/gtest.h>

#include <string>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using namespace e2e;

namespace {

const json kOddCell = {{"onClick", "OddOneOut.OddIdentification"}};
const json kTimeOut = {{"path", "Canvas/TimeOutDimmer/TimeOutPanel"}};
const std::string kResult = "TransCanvas/Panel/Result";

// Taps every odd cell of the grid on screen; the next grid is built about 1.75 s later.
void clearGrid(DriverClient& game) {
    json odd = nodes(game, kOddCell);
    ASSERT_FALSE(odd.empty());
    for (auto& cell : odd) {
        auto at = centreOf(cell);
        game.send({{"cmd", "tap"}, {"x", at[0]}, {"y", at[1]}});
    }
    wait(game, 2);
}

// Lets the clock run down until the time-out panel shows or the run has ended.
void runOut(DriverClient& game) {
    for (int i = 0; i < 200 && !shown(game, kTimeOut) && !shown(game, {{"path", kResult}}); ++i) wait(game, 1);
}

}  // namespace

TEST(OddOneOutE2E, FromTheMiniGamePanelThroughTheLessonAndAnExtendedRunToTheResult) {
    DriverClient game;
    game.send({{"cmd", "ads"}, {"video", true}, {"interstitial", false}, {"reward", true}});
    wait(game, 1.5);
    tap(game, {{"name", "MiniBtn"}});
    wait(game, 1.5);
    tap(game, {{"name", "5"}, {"tag", "MiniGame"}});
    wait(game, 1.5);
    ASSERT_EQ(game.send({{"cmd", "scene"}})["scene"], "OddOneOut");

    // The lesson: only the odd cell of the 3 x 3 grid answers.
    ASSERT_TRUE(shown(game, {{"name", "TutorialPanel"}}));
    EXPECT_EQ(nodes(game, {{"path", "Canvas/TutorialPanel/Grid/7"}, {"onClick", "OddIdentification"}}).size(), 1u);
    tap(game, {{"onClick", "OddOneOutTutorial.OddIdentification"}});
    EXPECT_EQ(store(game)["OddOneTutorial"], 1);
    wait(game, 1);
    EXPECT_FALSE(shown(game, {{"name", "TutorialPanel"}}));

    for (int grid = 0; grid < 6; ++grid) clearGrid(game);
    EXPECT_EQ(textOf(game, "LevelText"), "Score : 06");
    EXPECT_EQ(store(game)["_HighScoreOddOne"], 6);

    runOut(game);
    ASSERT_TRUE(shown(game, kTimeOut));
    EXPECT_EQ(textOf(game, "Score"), "Score : 6");
    tap(game, {{"onClick", "OddOneOut.WatchAd"}});
    wait(game, 2);
    EXPECT_FALSE(shown(game, kTimeOut));
    EXPECT_EQ(adCalls(game).back(), "result video rewarded");
    EXPECT_FALSE(shown(game, {{"path", "TransCanvas/SafeArea/SkipBtn"}})) << "a mini-game offers no skip";

    clearGrid(game);  // the grid goes on where it was, with 30 s on the clock
    runOut(game);
    EXPECT_FALSE(shown(game, kTimeOut)) << "the extension is given once";
    wait(game, 4);
    ASSERT_TRUE(shown(game, {{"path", kResult}}));
    EXPECT_TRUE(shown(game, {{"path", kResult + "/HomeBtn"}}));
    // Seven grids past a best of none, with the grid the clock left pictured.
    const ResultShown result = resultShown(game);
    EXPECT_EQ(result.headline, "New best!");
    EXPECT_EQ(result.greeting, "Score 7");
    EXPECT_EQ(result.picture, "screen area");
    EXPECT_EQ(result.playOn, "Play again");
    EXPECT_EQ(store(game)["_HighScoreOddOne"], 7);

    // "Play again": a fresh run at once, with no lesson and the best kept.
    ASSERT_EQ(playOn(game), "OddOneOut");
    EXPECT_FALSE(shown(game, {{"name", "TutorialPanel"}}));
    EXPECT_EQ(textOf(game, "LevelText"), "Score : 00");
    EXPECT_EQ(store(game)["_HighScoreOddOne"], 7);
    EXPECT_EQ(game.finish(), 0);
}
