// The back key in every scene, through the real binary: with a panel open it does what that panel's
// own close, "no" or resume control does (its click, its saved state, what it leads to) and the scene
// stays; pressed again with nothing open it does the scene's back (a play scene goes home, the home
// menu asks whether to quit).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using namespace e2e;

namespace {

const json kResult = {{"path", "TransCanvas/Panel/Result"}};
const json kExitPanel = {{"name", "ExitPnl"}};

long clicks(DriverClient& game) {
    auto clips = clipsPlayed(game);
    return std::count(clips.begin(), clips.end(), std::string("Sounds/click"));
}

void back(DriverClient& game) { game.send({{"cmd", "key"}, {"key", "escape"}}); }

// What each kind of panel's control leads to, checked after the key.
enum class Answer {
    Closes,         // the panel's close or "no" control: its click, nothing else
    ShowsResult,    // "No thanks" / "End": the round ends on the result panel
    SavesTutorial,  // "Got it!": the tutorial is seen and not shown again
};

struct Case {
    const char* name;
    const char* scene;  // null: the home menu
    void (*open)(DriverClient&);
    json panel;
    Answer answer;
};

void openHomePanel(DriverClient& game, const char* control) {
    wait(game, 2.2);  // the level panel's grid exists 2 s after arrival
    tap(game, {{"onClick", control}});
    wait(game, 1);
}

// Drops fruits across the jar until it is full and the continue panel shows.
void fillJar(DriverClient& game) {
    wait(game, 1.5);
    for (int i = 0; i < 800 && !shown(game, {{"name", "watchAdPanel"}}); ++i) {
        const double x = 120 + (i * 7 % 9) * 105;
        game.send({{"cmd", "drag"}, {"from", {x, 900}}, {"to", {x, 900}}, {"seconds", 0.1}});
        wait(game, 1.1);
    }
    wait(game, 1);
}

const Case kCases[] = {
    {"HomeSettings",
     nullptr,
     [](DriverClient& g) { openHomePanel(g, "Home.OpenSettingPnl"); },
     {{"name", "SettingPnl"}},
     Answer::Closes},
    {"HomeLevels",
     nullptr,
     [](DriverClient& g) { openHomePanel(g, "Home.OpenLevelPnl"); },
     {{"name", "LevelPnl"}},
     Answer::Closes},
    {"HomeMiniGames",
     nullptr,
     [](DriverClient& g) { openHomePanel(g, "Home.OpenMiniGamePnl"); },
     {{"name", "MiniPnl"}},
     Answer::Closes},
    {"HomeExit", nullptr,
     [](DriverClient& g) {
         wait(g, 1.5);
         back(g);
         wait(g, 1);
     },
     kExitPanel, Answer::Closes},
    {"TimedPlayGameOver",
     "TimedPlay",
     [](DriverClient& g) { wait(g, 66); },
     {{"path", "TransCanvas/GameOverDimmer/GameOverPnl"}},
     Answer::ShowsResult},
    {"TimedPlayAway",
     "TimedPlay",
     [](DriverClient& g) {
         wait(g, 2);
         g.send({{"cmd", "window"}, {"focused", false}});
         wait(g, 1.2);
     },
     {{"name", "PausePnl"}},
     Answer::Closes},
    {"GoodsSortGameOver",
     "Goods sort",
     [](DriverClient& g) { wait(g, 242); },
     {{"path", "TransCanvas/GameOverDimmer/GameOverPnl"}},
     Answer::ShowsResult},
    {"JigsawAway",
     "JigsawGame",
     [](DriverClient& g) {
         wait(g, 2);
         g.send({{"cmd", "window"}, {"minimised", true}});
         wait(g, 1.2);
     },
     {{"name", "PausePnl"}},
     Answer::Closes},
    {"RotationTutorial",
     "RotationLevel",
     [](DriverClient& g) { wait(g, 5); },
     {{"name", "TutorialObj"}},
     Answer::SavesTutorial},
    {"OddOneOutTimeOut",
     "OddOneOut",
     [](DriverClient& g) {
         wait(g, 1.5);
         tap(g, {{"onClick", "OddOneOutTutorial.OddIdentification"}});
         for (int i = 0; i < 200 && !shown(g, {{"name", "TimeOutPanel"}}); ++i) wait(g, 1);
         wait(g, 2);
     },
     {{"name", "TimeOutPanel"}},
     Answer::ShowsResult},
    {"FruitMergeToolbox",
     "2048 Merge",
     [](DriverClient& g) {
         wait(g, 2);
         tap(g, {{"onClick", "FruitMerge.DropDownDestoryIcons"}});
         wait(g, 0.5);
     },
     {{"name", "destroyButton"}},
     Answer::Closes},
    {"FruitMergeJarFull", "2048 Merge", fillJar, {{"name", "watchAdPanel"}}, Answer::ShowsResult},
};

class BackKeyE2E : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(BackKeyE2E, AnswersTheOpenPanelAsItsOwnControlThenDoesTheScenesBack) {
    const Case& c = GetParam();
    DriverClient game(c.scene ? std::vector<std::string>{"--scene", c.scene, "--ads", "none"}
                              : std::vector<std::string>{"--ads", "none"});
    const std::string scene = c.scene ? c.scene : "Home";
    c.open(game);
    ASSERT_TRUE(shown(game, c.panel)) << c.panel.dump();
    const long clicksBefore = clicks(game);

    back(game);
    wait(game, 2);
    EXPECT_FALSE(shown(game, c.panel)) << "the back key answers the panel";
    EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], scene) << "and the scene stays";
    switch (c.answer) {
    case Answer::Closes:
        EXPECT_EQ(clicks(game), clicksBefore + 1) << "with its control's click";
        break;
    case Answer::ShowsResult:
        wait(game, 3);
        EXPECT_TRUE(shown(game, kResult));
        break;
    case Answer::SavesTutorial:
        EXPECT_EQ(store(game)["RotationTutorial"], 1);
        break;
    }

    back(game);
    wait(game, 1.5);
    if (c.scene) {
        EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
    } else {
        EXPECT_TRUE(shown(game, kExitPanel)) << "nothing open: the home menu asks whether to quit";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, BackKeyE2E, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A cell starts what it shows 0.2 s after its tap: the back key within that time closes the panel and
// the choice goes with it, on both home panels.
TEST(BackKeyChoiceE2E, BackRightAfterChoosingStaysHome) {
    for (const char* control : {"Home.OpenMiniGamePnl", "Home.OpenLevelPnl"}) {
        SCOPED_TRACE(control);
        DriverClient game({"--ads", "none"});
        openHomePanel(game, control);
        const json cells = nodes(game, {{"onClick", "LevelSelection.Selection"}});
        ASSERT_FALSE(cells.empty());
        game.send({{"cmd", "tap"}, {"x", centreOf(cells[0])[0]}, {"y", centreOf(cells[0])[1]}});
        back(game);
        wait(game, 2);
        EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
        EXPECT_FALSE(shown(game, {{"name", "LevelPnl"}}));
        EXPECT_FALSE(shown(game, {{"name", "MiniPnl"}}));
    }
}
