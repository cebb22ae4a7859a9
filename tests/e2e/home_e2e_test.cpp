// The home menu and the selection screen through the real binary, each from a fresh data folder: the
// play control into the current tidy level, a level chosen on the selection screen and shown
// completed with its picture afterwards, the rating panel after the third play-scene start, and the
// back key closing it before it asks to exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;

namespace {

const std::string kLevelCells = "Canvas/LevelDimmer/LevelPnl/LevelScroll/Content/";

using e2e::centreOf;
using e2e::node;
using e2e::nodes;

void tap(DriverClient& game, const json& n) {
    ASSERT_TRUE(n.contains("rect")) << n.dump();
    auto at = centreOf(n);
    json answer = game.send({{"cmd", "tap"}, {"x", at[0]}, {"y", at[1]}});
    ASSERT_EQ(answer["ok"], true) << answer.dump();
}

// The one active control bound to this operation.
void tapControl(DriverClient& game, const std::string& op) {
    json found = nodes(game, {{"onClick", op}});
    ASSERT_EQ(found.size(), 1u) << op << ": " << found.dump();
    tap(game, found[0]);
}

using e2e::wait;

std::string scene(DriverClient& game) { return game.send({{"cmd", "scene"}})["scene"]; }

// Opens the level panel (its grid exists 2 s after arrival) and waits for the cells to grow.
void openLevelPanel(DriverClient& game) {
    wait(game, 2.2);
    tapControl(game, "OpenLevelPnl");
    wait(game, 3.2);
}

// Drags every item of the level shown onto the place of its name, then waits for the result.
void playThrough(DriverClient& game, int modelId) {
    const std::string level = "Canvas/Background/Level" + std::to_string(modelId);
    wait(game, 3);  // curtain, slide-in and pop-in
    json items = nodes(game, {{"component", "DragManager"}, {"all", true}});
    int dragged = 0;
    for (const json& item : items) {
        std::string path = item["path"];
        if (path.rfind(level + "/Items/", 0) != 0) continue;
        json place = node(game, level + "/Reference/" + path.substr(level.size() + 7));
        game.send({{"cmd", "drag"}, {"from", centreOf(item)}, {"to", centreOf(place)}, {"seconds", 0.3}});
        wait(game, 0.7);
        ++dragged;
    }
    ASSERT_GT(dragged, 0) << "no items under " << level;
    wait(game, 4);
    ASSERT_EQ(nodes(game, {{"path", "TransCanvas/Panel/Result"}}).size(), 1u) << "the result panel shows";
}

bool hasDesignEnding(DriverClient& game, const std::string& tail) {
    json events = game.send({{"cmd", "events"}})["events"];
    for (const json& e : events)
        if (e["kind"] == "design") {
            std::string t = e["text"];
            if (t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0) return true;
        }
    return false;
}

bool ratePanelShows(DriverClient& game) { return !nodes(game, {{"name", "RateUSPnl"}}).empty(); }

TEST(HomeE2E, ThePlayControlStartsTheCurrentLevel) {
    DriverClient game;
    EXPECT_EQ(scene(game), "Home");
    wait(game, 1.5);  // the intro has grown the play button
    tapControl(game, "LoadGameScene");
    game.send({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(scene(game), "Plimsy");
    e2e::playLevelTutorial(game);  // a new player's first level
    // Level index 0 is model id 12 in the catalogue.
    EXPECT_EQ(nodes(game, {{"path", "Canvas/Background/Level12"}, {"all", true}}).size(), 1u);
    EXPECT_TRUE(hasDesignEnding(game, ":GameSceneLoaded:Plimsy"));
}

TEST(HomeE2E, ALevelChosenAndCompletedShowsCompletedWithItsPicture) {
    DriverClient game;
    openLevelPanel(game);
    json cell = node(game, kLevelCells + "Row0/2");
    EXPECT_EQ(cell["sprite"], "UI/cell_open");
    EXPECT_EQ(node(game, kLevelCells + "Row0/2/Open")["active"], true);
    tap(game, cell);
    wait(game, 0.3);
    EXPECT_EQ(scene(game), "Plimsy");
    EXPECT_TRUE(hasDesignEnding(game, ":Open Level:2"));
    playThrough(game, 15);  // level index 2 is the fridge, model id 15
    json store = game.send({{"cmd", "store"}})["store"];
    EXPECT_EQ(store["LevelCompleted15"], 1);
    EXPECT_EQ(store["LevelCount2"], 1);

    tapControl(game, "GoHome");
    game.send({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(scene(game), "Home");
    openLevelPanel(game);
    json done = node(game, kLevelCells + "Row0/2");
    EXPECT_EQ(done["tag"], "Full");
    EXPECT_EQ(done["sprite"], "Level Images/15");
    EXPECT_EQ(node(game, kLevelCells + "Row0/2/Completed")["active"], true);
    EXPECT_EQ(node(game, kLevelCells + "Row0/2/Open")["active"], false);
    EXPECT_EQ(node(game, kLevelCells + "Row0/1")["sprite"], "UI/cell_open");
    game.send({{"cmd", "screenshot"}, {"path", (game.dataDir() / "level_panel_completed.png").string()}});
}

// Two results: the current level by the play control, then a level from the selection screen; ends
// on the home menu, where the next play-scene start is due to bring the rating panel.
void playTwoLevels(DriverClient& game) {
    wait(game, 1.5);
    tapControl(game, "LoadGameScene");
    e2e::playLevelTutorial(game);
    playThrough(game, 12);
    tapControl(game, "GoHome");
    openLevelPanel(game);
    tap(game, node(game, kLevelCells + "Row0/2"));
    wait(game, 0.3);
    wait(game, 1.2);
    EXPECT_FALSE(ratePanelShows(game)) << "not after the second start";
    playThrough(game, 15);
    tapControl(game, "GoHome");
    wait(game, 1.5);
}

}  // namespace

TEST(HomeE2E, TheRatingPanelOpensOneSecondAfterTheThirdPlaySceneStart) {
    DriverClient game;
    playTwoLevels(game);

    tapControl(game, "LoadGameScene");
    game.send({{"cmd", "step"}, {"frames", 2}});
    ASSERT_EQ(scene(game), "Plimsy");
    wait(game, 0.9);
    EXPECT_FALSE(ratePanelShows(game));
    wait(game, 0.2);
    EXPECT_TRUE(ratePanelShows(game));
}

TEST(HomeE2E, TheBackKeyClosesTheRatingPanelBeforeAskingToExit) {
    DriverClient game;
    playTwoLevels(game);
    // Back out of the third level before its rating check: the panel then opens over the home menu.
    tapControl(game, "LoadGameScene");
    game.send({{"cmd", "step"}, {"frames", 2}});
    game.send({{"cmd", "key"}, {"key", "back"}});
    wait(game, 1.2);
    ASSERT_EQ(scene(game), "Home");
    ASSERT_TRUE(ratePanelShows(game));
    game.send({{"cmd", "key"}, {"key", "back"}});
    wait(game, 1);
    EXPECT_FALSE(ratePanelShows(game));
    EXPECT_TRUE(nodes(game, {{"name", "ExitPnl"}}).empty()) << "the exit question waits for the next press";
    game.send({{"cmd", "key"}, {"key", "back"}});
    wait(game, 0.5);
    EXPECT_FALSE(nodes(game, {{"name", "ExitPnl"}}).empty());
}
