// A notch or a rounded corner never covers a control: started with a safe area smaller than the
// screen, every control on screen lies inside it, on the home menu and on each play scene, the skip
// offer in its corner included; the home title hangs below the notch; so do the messages; and the
// jigsaw's board and tray fit under its top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"
#include "support/SaveFile.h"

using nlohmann::json;
using namespace e2e;

namespace {

// A notch of 130 px at the top, a home bar of 60 px at the bottom and rounded corners at the sides
// (reference pixels, origin top left, as --safe-area takes it).
constexpr double kX = 40, kY = 130, kW = 1000, kH = 1730;
const char* const kSafeArea = "40,130,1000,1730";

struct Scene {
    const char* name;
    double seconds;  // long enough for its controls to have come in (the skip offer slides in by 20 s)
    std::vector<std::string> expected;  // controls that must be on screen then
    const char* lesson = nullptr;       // the control that ends a first-visit lesson, tapped first
};

class SafeAreaE2E : public ::testing::TestWithParam<Scene> {};

bool onScreen(const json& r) {
    return r[0].get<double>() < 1080 && r[1].get<double>() < 1920 && r[0].get<double>() + r[2].get<double>() > 0 &&
           r[1].get<double>() + r[3].get<double>() > 0;
}

// A tap-anywhere panel is not a control a notch can hide.
bool wholeScreen(const json& r) { return r[2].get<double>() >= 1080 && r[3].get<double>() >= 1920; }

}  // namespace

TEST_P(SafeAreaE2E, EveryControlOnScreenLiesInsideTheSafeArea) {
    const Scene& scene = GetParam();
    DriverClient game({"--scene", scene.name, "--safe-area", kSafeArea});
    if (scene.lesson) {
        wait(game, 1.5);
        tap(game, {{"onClick", scene.lesson}});
    }
    wait(game, scene.seconds);
    std::vector<std::string> seen;
    for (const json& n : nodes(game, {{"component", "Button"}})) {
        const json& r = n["rect"];
        if (!onScreen(r) || wholeScreen(r)) continue;  // parked off screen, like the skip offer between its visits
        seen.push_back(n["name"]);
        const std::string what = std::string(scene.name) + ": " + n["path"].get<std::string>();
        EXPECT_GE(r[0].get<double>(), kX - 0.5) << what;
        EXPECT_GE(r[1].get<double>(), kY - 0.5) << what;
        EXPECT_LE(r[0].get<double>() + r[2].get<double>(), kX + kW + 0.5) << what;
        EXPECT_LE(r[1].get<double>() + r[3].get<double>(), kY + kH + 0.5) << what;
    }
    // The title's ribbon tails may reach past a rounded corner; only a notch above it matters.
    for (const json& title : nodes(game, {{"path", "Canvas/SafeArea/Title"}})) {
        seen.push_back("Title");
        EXPECT_GE(title["rect"][1].get<double>(), kY) << "the title is below the notch";
    }
    for (const std::string& name : scene.expected)
        EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << scene.name << ": " << name << " is on screen";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SafeAreaE2E,
    ::testing::Values(Scene{"Home", 3, {"Title", "PlayBtn", "SettingBtn", "RateBtn"}},
                      Scene{"Plimsy", 15, {"BackBtn", "NextBtn", "SkipBtn"}},
                      Scene{"TimedPlay", 2, {"BackBtn"}}, Scene{"Goods sort", 2, {"BackBtn"}},
                      Scene{"Hexagon Puzzle", 2, {"BackBtn", "DeleteBtn", "HammerBtn"}},
                      Scene{"OddOneOut", 2, {"BackBtn", "HintBtn"}, "OddOneOutTutorial.OddIdentification"}, Scene{"RotationLevel", 2, {"BackBtn"}},
                      Scene{"2048 Merge", 2, {"BackBtn", "ToolsBtn"}},
                      Scene{"JigsawGame", 2, {"BackBtn", "HintBtn"}}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

// A message keeps inside the safe area as the bars do: the home menu's at the bottom (an unlock told
// when the mini-game panel opens) above a home bar, fruit merge's under its score bar below a notch.
TEST(SafeAreaToastE2E, TheToastStaysInsideTheSafeArea) {
    struct Case {
        const char* scene;  // null: the home menu, from a save with three levels won
        const char* safeArea;
        double top, bottom;  // the safe area's edges, from the screen's top
    };
    for (const Case& c :
         {Case{nullptr, "0,0,1080,1790", 0, 1790}, Case{nullptr, kSafeArea, kY, kY + kH},
          Case{"2048 Merge", "0,200,1080,1720", 200, 1920}, Case{"2048 Merge", kSafeArea, kY, kY + kH}}) {
        SCOPED_TRACE(std::string(c.scene ? c.scene : "Home") + " in " + c.safeArea);
        const auto dir =
            std::filesystem::temp_directory_path() / ("toast-safe-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        testsupport::SaveFile((dir / "save.db").string())
            .write({{"LevelCount0", 1}, {"LevelCount1", 1}, {"LevelCount2", 1}});
        {
            DriverClient game(c.scene ? std::vector<std::string>{"--scene", c.scene, "--safe-area", c.safeArea}
                                      : std::vector<std::string>{"--safe-area", c.safeArea},
                              dir);
            wait(game, 2.5);
            if (c.scene) {
                tap(game, {{"name", "ToolsBtn"}});
                wait(game, 0.6);
                tap(game, {{"onClick", "FruitMerge.destroyFruitButton"}, {"name", "Tool0"}});
            } else {
                tap(game, {{"onClick", "Home.OpenMiniGamePnl"}});
            }
            wait(game, 0.5);
            EXPECT_FALSE(one(game, {{"path", "ToastCanvas/Toast/Text"}}).value("text", "").empty())
                << "a message shows";
            const json r = one(game, {{"path", "ToastCanvas/Toast"}})["rect"];
            EXPECT_GE(r[1].get<double>(), c.top - 0.5);
            EXPECT_LE(r[1].get<double>() + r[3].get<double>(), c.bottom + 0.5);
            if (c.scene) {
                const json bar = one(game, {{"name", "ScorePill"}})["rect"];
                EXPECT_GE(r[1].get<double>(), bar[1].get<double>() + bar[3].get<double>()) << "under the score bar";
            }
        }
        std::filesystem::remove_all(dir);
    }
}

// Below a notch the jigsaw's board and tray shrink to fit between its top bar and the safe area's
// bottom (the board's card lay over the back, clock and hint controls).
TEST(SafeAreaPlayAreaE2E, TheJigsawsBoardAndTrayFitUnderItsTopBar) {
    DriverClient game({"--scene", "JigsawGame", "--safe-area", kSafeArea});
    wait(game, 2);
    const json bar = one(game, {{"name", "TopBar"}})["rect"];
    const json card = one(game, {{"name", "BoardFrame"}})["rect"];
    const json tray = one(game, {{"name", "TrayFrame"}})["rect"];
    EXPECT_GE(card[1].get<double>(), bar[1].get<double>() + bar[3].get<double>()) << "the card is below the top bar";
    EXPECT_LE(tray[1].get<double>() + tray[3].get<double>(), kY + kH + 0.5) << "the tray is above the home bar";
    for (const json& r : {card, tray}) {
        EXPECT_GE(r[0].get<double>(), kX - 0.5);
        EXPECT_LE(r[0].get<double>() + r[2].get<double>(), kX + kW + 0.5);
    }
}

// Beside rounded corners the odd one out's top bar keeps its back control, score and clock apart as
// on a full screen (the score lay under the clock's end and the back control's).
TEST(SafeAreaPlayAreaE2E, TheOddOneOutTopBarKeepsItsPiecesApart) {
    DriverClient game({"--scene", "OddOneOut", "--safe-area", kSafeArea});
    wait(game, 1.5);
    tap(game, {{"onClick", "OddOneOutTutorial.OddIdentification"}});  // past the first visit's lesson
    wait(game, 1);
    std::vector<json> row;
    for (const char* name : {"BackBtn", "ScorePill", "TimerPill"}) row.push_back(one(game, {{"name", name}})["rect"]);
    for (size_t i = 0; i + 1 < row.size(); ++i)
        EXPECT_LE(row[i][0].get<double>() + row[i][2].get<double>(), row[i + 1][0].get<double>()) << "piece " << i;
    EXPECT_LE(row.back()[0].get<double>() + row.back()[2].get<double>(), kX + kW);
}
