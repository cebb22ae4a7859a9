// Seeded players through the real binary, each from a start of its own (the home menu, a tidy level,
// a mini-game) for a bounded number of moves, going wherever their moves lead:
//   careless  drops things anywhere, taps whatever is on screen, presses back and switches away at
//             odd moments
//   greedy    takes every offer (hints, rewarded skips and extra time, ads, "Next", "Play again")
//             with the ads paying out, else plays on as the careless one does
//   blind     taps fast, at random points of the play area (below the top bar) and on the controls
//             of the scene it is in (it does not look for the way back), on a game with the music and
//             the effects off (it leaves their switches alone)
// After every move: the move is answered, and at most one panel is up. At the end: the back key leads
// home, nothing played aloud on a muted game, and after a quit and a fresh start the save holds every
// level won and every count of progress the player reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"
#include "support/SaveFile.h"

using nlohmann::json;

namespace {

enum class Kind { Careless, Greedy, Blind };

struct Start {
    const char* name;
    const char* scene;  // null: the home menu
    json save;
};

struct Case {
    Kind kind;
    Start start;
};

// Moves a player makes; the blind tapper's are quick ones.
constexpr int kMoves = 60, kTaps = 150;
constexpr int kTopBar = 240;  // canvas pixels from the top

// The panels that take the screen; two of them up at once fight for the player's taps.
const char* const kPanels[] = {"ExitPnl",   "GameOverPnl", "HintPnl",      "LevelPnl",     "MiniPnl", "PausePnl",
                               "RateUSPnl", "SettingPnl",  "TimeOutPanel", "watchAdPanel", "Result"};
// What a player can pick up.
const char* const kDraggables[] = {"DragManager",    "DragSorting", "GarbageDrag", "ItemDrag",
                                   "Testingtrigger", "DragObject",  "EventTrigger"};
// The offers a greedy player takes, by the operation their control runs.
const char* const kOffers[] = {"Hint", "Skip", "Watch", "Reward", "Video", "Extra", "Continue", "PlayOn", "Next"};

bool onScreen(const json& n) {
    const json& r = n["rect"];
    return r[2].get<double>() > 2 && r[3].get<double>() > 2 && r[0].get<double>() < 1080 && r[1].get<double>() < 1920 &&
           r[0].get<double>() + r[2].get<double>() > 0 && r[1].get<double>() + r[3].get<double>() > 0;
}

bool runs(const json& control, const char* part) {
    for (const json& op : control.value("onClick", json::array()))
        if (op.get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

class Player {
public:
    Player(Kind kind, unsigned seed) : kind_(kind), random_(seed) {}

    json next(DriverClient& game) {
        const int roll = pick(0, 99);
        const json all = controls(game);
        if (kind_ == Kind::Blind) {
            if (roll >= 95) return {{"cmd", "step"}, {"frames", pick(1, 3)}};
            json stay = json::array();
            for (const json& c : all)
                if (!runs(c, "Back") && !runs(c, "Home")) stay.push_back(c);
            return roll >= 70 ? tapOn(stay, all) : tapAround(all, kTopBar);
        }
        if (kind_ == Kind::Greedy && roll < 50) {
            json offers = json::array();
            for (const json& c : all)
                for (const char* offer : kOffers)
                    if (runs(c, offer)) {
                        offers.push_back(c);
                        break;
                    }
            if (!offers.empty()) return tapOn(offers, all);
        }
        if (roll < 45) {
            const json things = e2e::nodes(game, {{"component", kDraggables[pick(0, std::size(kDraggables) - 1)]}});
            if (!things.empty()) {
                const std::vector<double> from = e2e::centreOf(things[size_t(pick(0, int(things.size()) - 1))]);
                return {{"cmd", "drag"},
                        {"from", from},
                        {"to", {pick(0, 1079), pick(0, 1919)}},
                        {"seconds", pick(3, 30) / 60.0}};
            }
        }
        if (roll < 55) return {{"cmd", "key"}, {"key", "escape"}};
        if (roll < 58) return {{"cmd", "window"}, {"focused", pick(0, 1) == 1}};
        if (roll < 80) return tapOn(all, all);
        if (roll < 90) return {{"cmd", "wait"}, {"seconds", pick(1, 20) / 10.0}};
        return tapAround(all, 0);
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    static json tapAt(double x, double y) { return {{"cmd", "tap"}, {"x", x}, {"y", y}}; }
    static json controls(DriverClient& game) {
        json out = json::array();
        for (const json& c : e2e::nodes(game, {{"component", "Button"}}))
            if (onScreen(c)) out.push_back(c);
        return out;
    }
    // What this player never presses: the control that quits the game (a player who quits has
    // left), and for the blind tapper, who wants the game quiet, the music and sound switches.
    bool avoids(const json& control) const {
        return runs(control, "Exityes") || (kind_ == Kind::Blind && runs(control, "Controller"));
    }
    // A random point below `top` on none of the controls this player avoids.
    json tapAround(const json& all, int top) {
        for (;;) {
            const int x = pick(0, 1079), y = pick(top, 1919);
            bool avoided = false;
            for (const json& c : all) {
                const json& r = c["rect"];
                avoided |= avoids(c) && x >= r[0].get<double>() && x <= r[0].get<double>() + r[2].get<double>() &&
                           y >= r[1].get<double>() && y <= r[1].get<double>() + r[3].get<double>();
            }
            if (!avoided) return tapAt(x, y);
        }
    }
    json tapOn(const json& list, const json& all) {
        json wanted = json::array();
        for (const json& c : list)
            if (!avoids(c)) wanted.push_back(c);
        if (wanted.empty()) return tapAround(all, 0);
        const std::vector<double> at = e2e::centreOf(wanted[size_t(pick(0, int(wanted.size()) - 1))]);
        return tapAt(at[0], at[1]);
    }

    Kind kind_;
    std::mt19937 random_;
};

std::vector<std::string> panelsUp(DriverClient& game) {
    std::vector<std::string> up;
    for (const char* name : kPanels)
        for (const json& n : e2e::nodes(game, {{"name", name}}))
            if (onScreen(n)) up.push_back(n["path"]);
    return up;
}

// The saved values that only grow as a player goes on: each level won, and the games' progress.
bool progressKey(const std::string& key) {
    for (const char* prefix : {"LevelCompleted", "LevelCount", "MiniGame", "PlimsyTutorial", "HighScore"})
        if (key.rfind(prefix, 0) == 0) return true;
    return false;
}

class PlayersE2E : public ::testing::TestWithParam<Case> {
protected:
    ~PlayersE2E() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tidy-players-" + std::to_string(std::random_device{}()));
};

const char* kindName(Kind k) { return k == Kind::Careless ? "Careless" : k == Kind::Greedy ? "Greedy" : "Blind"; }

json with(json save, const char* key, int value) {
    save[key] = value;
    return save;
}

json muted(const json& save) { return with(with(save, "IsSoundOn", 0), "IsMusicOn", 0); }

std::vector<Case> cases() {
    const json pastTutorials = {
        {"PlimsyTutorial", 1}, {"RotationTutorial", 1}, {"HexaTutorial", 1}, {"OddOneTutorial", 1}};
    std::vector<Start> starts{{"FreshInstall", nullptr, json::object()},
                              {"Home", nullptr, pastTutorials},
                              {"GoodsSort", "Goods sort", pastTutorials},
                              {"Hexagon", "Hexagon Puzzle", json::object()},
                              {"Jigsaw", "JigsawGame", pastTutorials},
                              {"RecordPlayer", "RotationLevel", with(pastTutorials, "RotationLevel", 2)},
                              {"Rotation", "RotationLevel", json::object()},
                              {"FruitMerge", "2048 Merge", pastTutorials},
                              {"OddOneOut", "OddOneOut", json::object()}};
    for (int level = 0; level < 19; ++level) {
        starts.push_back({nullptr, "Plimsy", with(pastTutorials, "PlimsyLevel", level)});
    }
    std::vector<Case> out;
    for (Kind kind : {Kind::Careless, Kind::Greedy, Kind::Blind})
        for (const Start& s : starts)
            out.push_back({kind, {s.name, s.scene, kind == Kind::Blind ? muted(s.save) : s.save}});
    return out;
}

std::string caseName(const Case& c) {
    std::string start = c.start.name ? c.start.name : "Level" + std::to_string(c.start.save.value("PlimsyLevel", 0));
    return std::string(kindName(c.kind)) + "_" + start;
}

}  // namespace

TEST_P(PlayersE2E, PlaysWithoutCrashStuckScreenFightingPanelsSoundOnMuteOrLostProgress) {
    const Case& c = GetParam();
    std::filesystem::create_directories(dir);
    if (!c.start.save.empty()) testsupport::SaveFile((dir / "save.db").string()).write(c.start.save);
    std::vector<std::string> flags{"--seed", std::to_string(std::hash<std::string>{}(caseName(c)) % 1000)};
    if (c.start.scene) flags.insert(flags.end(), {"--scene", c.start.scene});
    json reached;
    {
        DriverClient game(flags, dir);
        if (c.kind == Kind::Greedy)
            game.send({{"cmd", "ads"}, {"video", true}, {"interstitial", true}, {"reward", true}});
        e2e::wait(game, 2);
        Player player(c.kind, unsigned(std::hash<std::string>{}(caseName(c))));
        const int moves = c.kind == Kind::Blind ? kTaps : kMoves;
        for (int move = 0; move < moves && !HasFailure(); ++move) {
            const json command = player.next(game);
            const json answer = game.send(command);
            if (answer["ok"] != true) {
                const std::string log = game.log();
                FAIL() << "move " << move << ": " << command.dump() << " -> " << answer.dump() << "\n"
                       << log.substr(log.size() > 6000 ? log.size() - 6000 : 0);
            }
            const std::vector<std::string> up = panelsUp(game);
            EXPECT_LE(up.size(), 1u) << "move " << move << " (" << command.dump()
                                     << ") left panels fighting: " << json(up).dump();
        }
        // Wherever the player got to, the back key leads home (a panel, then the scene).
        for (int press = 0; press < 8; ++press) {
            if (game.send({{"cmd", "scene"}})["scene"] == "Home" && panelsUp(game).empty()) break;
            game.send({{"cmd", "key"}, {"key", "escape"}});
            e2e::wait(game, 1.5);
        }
        EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home") << "the back key leads home";
        EXPECT_TRUE(panelsUp(game).empty()) << json(panelsUp(game)).dump();
        const json played = game.send({{"cmd", "sounds"}})["sounds"];
        if (c.kind == Kind::Blind)
            for (const json& s : played) {
                // The level-failed sound plays whatever the setting, as the settings say.
                const bool failure = s.value("source", "") == "failSource";
                EXPECT_TRUE(failure || s.value("muted", false) || s.value("volume", 0.0) == 0)
                    << "aloud on a muted game: " << s.dump();
            }
        reached = e2e::store(game);
        game.send({{"cmd", "quit"}});
        EXPECT_EQ(game.finish(), 0);
    }
    DriverClient again({}, dir);
    const json kept = e2e::store(again);
    for (const auto& [key, value] : reached.items())
        if (progressKey(key)) EXPECT_EQ(kept.value(key, json()), value) << key << " after a quit and a fresh start";
}

INSTANTIATE_TEST_SUITE_P(Starts, PlayersE2E, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return caseName(info.param); });
