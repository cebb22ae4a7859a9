// The rotation mini-game through the real binary from a fresh install: opened from the home menu's
// mini-game panel, the first-visit tutorial (seen once it is done), the first two turning levels solved
// by pressing each piece and carrying the finger round its centre (the second reached by the result's
// "Next", and left by the back key without a fail), then the record player switched on and its arm
// dragged onto the golden groove; the saved cycle moves on after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using namespace e2e;

namespace {

const std::string kResult = "TransCanvas/Panel/Result";

json levelFile(int level) {
    std::ifstream in(std::string(TIDY_ASSETS_SOURCE) + "/resources/RotationLevel/" + std::to_string(level) + ".json");
    return json::parse(in, nullptr, false);
}

void openFromMiniGamePanel(DriverClient& game) {
    tap(game, {{"name", "MiniBtn"}});
    wait(game, 1.5);
    tap(game, {{"name", "3"}, {"tag", "MiniGame"}});
    wait(game, 1.5);
    ASSERT_EQ(game.send({{"cmd", "scene"}})["scene"], "RotationLevel");
}

// Where a finger can press a piece alone: the middle of a tile, or the band of a ring that no inner
// ring covers.
double pressRadius(const json& pieces, size_t k) {
    const json& collider = pieces[k]["components"][1];
    if (collider["type"] != "CircleCollider2D") return 60;
    double inner = 0;
    if (k + 1 < pieces.size() && pieces[k + 1]["components"][1]["type"] == "CircleCollider2D")
        inner = pieces[k + 1]["components"][1]["fields"]["radius"];
    return (collider["fields"]["radius"].get<double>() + inner) / 2;
}

// Turns every piece from its starting tilt to upright: pressed on the piece, the finger carried round
// its centre in small steps (screen y grows downward, angles count counter-clockwise).
void solveTurningLevel(DriverClient& game, int level) {
    const json pieces = levelFile(level)["nodes"][0]["children"];
    ASSERT_FALSE(pieces.empty());
    for (size_t k = 0; k < pieces.size(); ++k) {
        const json piece = one(game, {{"path", "Canvas/FrameRef/RotationLevel" + std::to_string(level) + "/" +
                                                   pieces[k]["name"].get<std::string>()}});
        const auto c = centreOf(piece);
        const double tilt = pieces[k]["transform"]["euler"][2];
        const double turn = -(std::fmod(tilt + 540, 360) - 180);
        const double r = pressRadius(pieces, k);
        auto at = [&](double degrees) {
            const double a = degrees * M_PI / 180;
            return json{{"x", c[0] + r * std::cos(a)}, {"y", c[1] - r * std::sin(a)}};
        };
        json p = at(30);
        game.send({{"cmd", "down"}, {"x", p["x"]}, {"y", p["y"]}});
        const int steps = std::max(4, int(std::fabs(turn) / 6));
        for (int i = 1; i <= steps; ++i) {
            p = at(30 + turn * i / steps);
            game.send({{"cmd", "move"}, {"x", p["x"]}, {"y", p["y"]}});
        }
        game.send({{"cmd", "up"}, {"x", p["x"]}, {"y", p["y"]}});
        wait(game, 0.3);
    }
}

}  // namespace

TEST(RotationE2E, FromTheMiniGamePanelThroughTheTutorialTwoTurningLevelsAndTheRecordPlayer) {
    DriverClient game;
    wait(game, 1.5);
    openFromMiniGamePanel(game);

    // The tutorial opens on the first visit of level 0; "Got it!" hands the pieces back.
    wait(game, 3);
    ASSERT_TRUE(shown(game, {{"name", "TutorialObj"}}));
    EXPECT_FALSE(store(game).contains("RotationTutorial")) << "not seen until it is done";
    EXPECT_EQ(textOf(game, "LevelNumber"), "1 / 6");
    wait(game, 2);
    tap(game, {{"onClick", "RotatorGameController.SkipTutorial"}});
    ASSERT_FALSE(shown(game, {{"name", "TutorialObj"}}));
    EXPECT_EQ(store(game)["RotationTutorial"], 1);

    // The last piece locks: the whole picture stays and pops, then the result shows it.
    solveTurningLevel(game, 0);
    EXPECT_TRUE(shown(game, {{"path", "Canvas/FrameRef/RotationLevel0"}}));
    EXPECT_FALSE(shown(game, {{"path", kResult}}));
    wait(game, 3);
    ASSERT_TRUE(shown(game, {{"path", kResult}}));
    ResultShown result = resultShown(game);
    EXPECT_EQ(result.headline, "Level Complete");
    EXPECT_EQ(result.picture, "screen area") << "the finished picture";
    auto clips = clipsPlayed(game);
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Sounds/Rotation/picture_done"), clips.end()) << "its chime";
    EXPECT_EQ(result.playOn, "Next");
    EXPECT_EQ(store(game)["RotationLevel"], 1);

    // "Next" plays the next level of the cycle at once.
    ASSERT_EQ(playOn(game), "RotationLevel");
    wait(game, 3);
    EXPECT_FALSE(shown(game, {{"name", "TutorialObj"}}));
    EXPECT_EQ(textOf(game, "LevelNumber"), "2 / 6");
    solveTurningLevel(game, 1);
    wait(game, 3);
    ASSERT_TRUE(shown(game, {{"path", kResult}}));
    EXPECT_EQ(store(game)["RotationLevel"], 2);
    // The back key on the result goes home and fails nothing: the level was finished.
    game.send({{"cmd", "key"}, {"key", "escape"}});
    wait(game, 2.5);
    ASSERT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
    for (const std::string& e : progressions(game)) EXPECT_NE(e.rfind("fail", 0), 0u) << e;

    // The record player: switched on, its arm dragged from its rest onto the golden groove.
    openFromMiniGamePanel(game);
    wait(game, 2.5);
    // Two levels played in this session: the rating prompt asks first, and is put off.
    if (shown(game, {{"name", "RateUSPnl"}})) {
        tap(game, {{"onClick", "TransitionEffect.RateLater"}});
        wait(game, 1);
    }
    EXPECT_EQ(one(game, {{"path", "Canvas/SafeArea/TopBar/TitlePlate/Title"}})["text"], "Play The Record");
    EXPECT_EQ(textOf(game, "LevelNumber"), "3 / 6");
    tap(game, {{"onClick", "RecordPlayerLevel.SwitchOnOff"}});
    const auto arm = centreOf(one(game, {{"name", "Arm"}}));
    const auto groove = centreOf(one(game, {{"name", "Right Channel"}}));
    game.send({{"cmd", "drag"}, {"from", {arm[0], arm[1]}}, {"to", {groove[0], groove[1]}}, {"seconds", 0.6}});
    wait(game, 4.5);  // two and a half seconds of music, then the record player is celebrated
    ASSERT_TRUE(shown(game, {{"path", kResult}}));
    EXPECT_EQ(store(game)["RotationLevel"], 3);

    clips = clipsPlayed(game);
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Sounds/Rotation/record_tune"), clips.end());
    const auto events = progressions(game);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete RotationLevel0 1"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete RotationLevel2 1"), 1);
    EXPECT_EQ(game.finish(), 0);
}
