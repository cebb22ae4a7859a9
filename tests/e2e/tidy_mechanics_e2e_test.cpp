// What a player meets on the tidy levels and around them, through the real binary, each started from a
// save that names where the player is: a leaf let go under the top bar can still be taken, a thing let go
// over a box's edge does not hide the box, a level won
// in its closing animation stays won, the back key closes the rating prompt before it leaves a level,
// a refused thing goes back and the right one is taken, the replay control and the order of a
// Sequence level show as they are, and the mini-game panel names the games and tells unlocks one at a
// time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"
#include "support/SaveFile.h"

using nlohmann::json;
using e2e::centreOf;
using e2e::nodes;

namespace {

class TidyMechanicsE2E : public ::testing::Test {
protected:
    ~TidyMechanicsE2E() override {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The game at level index `index`, past the tutorial, slid in and popped in.
    DriverClient& atLevel(int index, json more = json::object()) {
        std::filesystem::create_directories(dir);
        more["PlimsyLevel"] = index;
        more["PlimsyTutorial"] = 1;
        testsupport::SaveFile((dir / "save.db").string()).write(more);
        game = std::make_unique<DriverClient>(std::vector<std::string>{"--scene", "Plimsy"}, dir);
        e2e::wait(*game, 3);
        return *game;
    }

    // The active nodes of level `modelId` that carry this component.
    json with(const std::string& component, int modelId) {
        const std::string level = "Canvas/Background/Level" + std::to_string(modelId) + "/";
        json out = json::array();
        for (const json& n : nodes(*game, {{"component", component}}))
            if (n["path"].get<std::string>().rfind(level, 0) == 0) out.push_back(n);
        return out;
    }

    void drag(const std::vector<double>& from, const std::vector<double>& to) {
        json moved = game->send({{"cmd", "drag"}, {"from", from}, {"to", to}, {"seconds", 0.3}});
        ASSERT_EQ(moved["ok"], true) << moved.dump();
    }

    // Every item of a placing level onto its place, waiting `settle` after each.
    void placeAll(int modelId, double settle) {
        for (auto& [item, place] : e2e::levelItems(*game, "Canvas/Background/Level" + std::to_string(modelId))) {
            drag(centreOf(e2e::node(*game, item)), centreOf(e2e::node(*game, place)));
            e2e::wait(*game, settle);
        }
    }

    // The bin or box named `right` (carrying `target`), and the first thing (carrying `item`) named
    // `other` and the first named `right`; null where there is none.
    std::tuple<json, json, json> targetAndThings(int model, const char* target, const char* item, const char* other,
                                                 const char* right) {
        json bin, first, second;
        for (const json& t : with(target, model))
            if (t["name"] == right) bin = t;
        for (const json& i : with(item, model)) {
            if (first.is_null() && i["name"] == other) first = i;
            if (second.is_null() && i["name"] == right) second = i;
        }
        return {bin, first, second};
    }

    // Things (carrying the `item` component) a bin or box has taken: its children, or sorted ("Placed").
    int takenBy(const json& target, const char* item) {
        const std::string in = target["path"].get<std::string>() + "/";
        int n = 0;
        for (const json& i : nodes(*game, {{"component", item}, {"all", true}}))
            n += i["path"].get<std::string>().rfind(in, 0) == 0 || i["name"] == "Placed";
        return n;
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tidy-mech-" + std::to_string(std::random_device{}()));
    std::unique_ptr<DriverClient> game;
};

double bottomOf(const json& n) { return n["rect"][1].get<double>() + n["rect"][3].get<double>(); }

}  // namespace

// The patio (level index 10): a leaf let go where the hint button is lands below the top bar, where
// the next press takes it, and pushed to the side it counts.
TEST_F(TidyMechanicsE2E, ALeafLetGoOverTheTopBarCanBeTakenAgainAndSwept) {
    DriverClient& g = atLevel(10);
    json leaves = with("Testingtrigger", 33);
    ASSERT_FALSE(leaves.empty());
    const std::string leaf = leaves[0]["path"];
    drag(centreOf(leaves[0]), {540, 125});
    e2e::wait(g, 0.3);
    json bar = e2e::one(g, {{"name", "TopBar"}});
    json now = e2e::node(g, leaf);
    EXPECT_GE(now["rect"][1].get<double>(), bottomOf(bar) - 1) << "the leaf lies below the top bar: " << now.dump();

    drag(centreOf(now), {12, centreOf(now)[1]});
    e2e::wait(g, 0.3);
    EXPECT_TRUE(nodes(g, {{"path", leaf}, {"all", true}}).empty()) << "swept off the side";
}

// The kitchen drawer (level index 6) closes over the solved level for a second: the win is saved
// with the last placement, the skip offer goes, and the back key during the closing leaves no fail.
TEST_F(TidyMechanicsE2E, ALevelWonInItsClosingAnimationIsSavedAndBackCannotTakeItAway) {
    DriverClient& g = atLevel(6);
    placeAll(18, 0.7);
    // The last placement's settle has run (0.7 s): the drawer is still closing.
    json saved = e2e::store(g);
    EXPECT_EQ(saved.value("LevelCompleted18", 0), 1);
    EXPECT_EQ(saved.value("PlimsyLevel", -1), 7);
    EXPECT_TRUE(nodes(g, {{"onClick", "SkipLevelByWatchAd"}}).empty()) << "no skip offer on a won level";
    g.send({{"cmd", "key"}, {"key", "escape"}});
    g.send({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(g.send({{"cmd", "scene"}})["scene"], "Home");
    for (const std::string& p : e2e::progressions(g)) EXPECT_EQ(p.rfind("fail", 0), std::string::npos) << p;
    EXPECT_EQ(e2e::store(g).value("PlimsyLevel", -1), 7);
}

// The rating prompt opens at the start of the level after the second result; the back key puts it
// away and the level plays on, as on the home menu.
TEST_F(TidyMechanicsE2E, TheBackKeyClosesTheRatingPromptOverALevelAndStaysInTheLevel) {
    DriverClient& g = atLevel(0);
    for (int model : {12, 7}) {
        placeAll(model, 0.7);
        e2e::wait(g, 3.5);
        e2e::tap(g, {{"onClick", "TransitionEffect.GoHome"}});
        e2e::wait(g, 1.5);
        e2e::tap(g, {{"onClick", "LoadGameScene"}});
        e2e::wait(g, 3);
    }
    ASSERT_TRUE(e2e::shown(g, {{"onClick", "TransitionEffect.RateLater"}})) << "the rating prompt is open";
    g.send({{"cmd", "key"}, {"key", "escape"}});
    e2e::wait(g, 1.2);
    EXPECT_FALSE(e2e::shown(g, {{"onClick", "TransitionEffect.RateLater"}}));
    EXPECT_EQ(g.send({{"cmd", "scene"}})["scene"], "Plimsy");
    for (const std::string& p : e2e::progressions(g)) EXPECT_EQ(p.rfind("fail", 0), std::string::npos) << p;
}

// A thing dropped on a bin or box that is not its own shakes and goes back to where it was taken, so
// the right thing dropped there next is taken: the laundry (level index 7), the shed (13) and the
// toy boxes (9).
TEST_F(TidyMechanicsE2E, ARefusedThingGoesBackAndTheRightOneDroppedThereIsTaken) {
    struct Case { int index, model; const char *item, *target, *wrong, *right; };
    for (const Case& c : {Case{7, 30, "DragSorting", "DropSorting", "Shirts", "Trousers"},
                          Case{13, 36, "GarbageDrag", "GarbageDrop", "Scrap", "Logs"},
                          Case{9, 32, "ItemDrag", "ContainerDrop", "Cuddly", "Balls"}}) {
        SCOPED_TRACE(c.target);
        DriverClient& g = atLevel(c.index);
        json target, wrong, right;
        std::tie(target, wrong, right) = targetAndThings(c.model, c.target, c.item, c.wrong, c.right);
        ASSERT_FALSE(target.is_null() || wrong.is_null() || right.is_null());
        auto taken = [&] { return takenBy(target, c.item); };
        const int before = taken();
        const std::vector<double> from = centreOf(wrong);
        drag(from, centreOf(target));
        e2e::wait(g, 0.6);
        EXPECT_EQ(taken(), before) << "refused";
        double nearest = 1e9;  // things of one kind share a name: the one of them closest to where it was taken
        for (const json& i : with(c.item, c.model))
            if (i["name"] == c.wrong) nearest = std::min(nearest, std::hypot(centreOf(i)[0] - from[0], centreOf(i)[1] - from[1]));
        EXPECT_LT(nearest, 2) << "back where it was taken";

        drag(centreOf(right), centreOf(target));
        e2e::wait(g, 0.6);
        EXPECT_EQ(taken(), before + 1) << "the right one is taken";
        game.reset();
    }
}

// A thing let go just above a box or bin, overlapping its top edge, does not hide it: the right thing
// dropped on the overlap is taken. The toy boxes (level index 9) and the shed (13).
TEST_F(TidyMechanicsE2E, AThingLetGoOverATargetsEdgeLeavesTheOverlapToTheTarget) {
    struct Case {
        int index, model;
        const char *item, *target, *loose, *right;
    };
    for (const Case& c : {Case{9, 32, "ItemDrag", "ContainerDrop", "Cuddly", "Balls"},
                          Case{13, 36, "GarbageDrag", "GarbageDrop", "Scrap", "Logs"}}) {
        SCOPED_TRACE(c.target);
        DriverClient& g = atLevel(c.index);
        json target, loose, right;
        std::tie(target, loose, right) = targetAndThings(c.model, c.target, c.item, c.loose, c.right);
        ASSERT_FALSE(target.is_null() || loose.is_null() || right.is_null());
        const double x = centreOf(target)[0], top = target["rect"][1], h = loose["rect"][3];
        drag(centreOf(loose), {x, top - h / 4});
        e2e::wait(g, 0.6);
        const int before = takenBy(target, c.item);
        EXPECT_EQ(before, 0) << "let go beside the target, not in it";

        drag(centreOf(right), {x, top + h / 8});  // on the target, under the loose thing's lower part
        e2e::wait(g, 0.6);
        EXPECT_EQ(takenBy(target, c.item), before + 1) << "the target beneath the loose thing takes the drop";
        game.reset();
    }
}

// The green control of the top bar plays the same level again from its start, and shows it with the
// replay symbol (not an arrow onwards).
TEST_F(TidyMechanicsE2E, TheReplayControlShowsTheReplaySymbolAndPlaysTheSameLevelAgain) {
    DriverClient& g = atLevel(0);
    json control = e2e::one(g, {{"onClick", "GameController.NextLevel"}});
    EXPECT_EQ(e2e::node(g, control["path"].get<std::string>() + "/Icon")["sprite"], "Icons/replay");
    auto items = e2e::levelItems(g, "Canvas/Background/Level12");
    ASSERT_FALSE(items.empty());
    const auto rest = centreOf(e2e::node(g, items[0].first));
    drag(rest, centreOf(e2e::node(g, items[0].second)));
    e2e::tap(g, {{"onClick", "GameController.NextLevel"}});
    e2e::wait(g, 3);
    EXPECT_EQ(centreOf(e2e::node(g, items[0].first)), rest) << "the same level, from its start";
}

// The bookshelf (level index 1) is placed in number order: each book shows its number.
TEST_F(TidyMechanicsE2E, ASequenceLevelShowsTheOrderOnItsItems) {
    DriverClient& g = atLevel(1);
    auto items = e2e::levelItems(g, "Canvas/Background/Level7");
    ASSERT_EQ(items.size(), 7u);
    for (size_t i = 0; i < items.size(); ++i) {
        json number = e2e::node(g, items[i].first + "/Number/Text");
        EXPECT_EQ(number.value("text", ""), std::to_string(i + 1)) << items[i].first;
        EXPECT_EQ(number["active"], true);
    }
}

// A player with every level done opens the mini-game panel: the cells carry the games' names, and
// the six unlock toasts come one after another, each readable.
TEST_F(TidyMechanicsE2E, TheMiniGamePanelNamesTheGamesAndToldUnlocksComeOneAtATime) {
    std::filesystem::create_directories(dir);
    json done = {{"PlimsyTutorial", 1}};
    for (int i = 0; i < 19; ++i) done["LevelCount" + std::to_string(i)] = 1;
    testsupport::SaveFile((dir / "save.db").string()).write(done);
    game = std::make_unique<DriverClient>(std::vector<std::string>{}, dir);
    DriverClient& g = *game;
    e2e::wait(g, 2.5);
    e2e::tap(g, {{"onClick", "OpenMiniGamePnl"}});
    const std::vector<std::string> names{"Goods Sort", "Hexagon Puzzle", "Hexa Jigsaw", "Rotation Puzzle", "Fruit Merge", "Odd One Out"};
    std::vector<std::string> told;
    for (int step = 0; step < 40 && told.size() < names.size(); ++step) {
        json text = e2e::node(g, "ToastCanvas/Toast/Text");
        std::string t = text.value("text", "");
        if (!t.empty() && (told.empty() || told.back() != t)) told.push_back(t);
        e2e::wait(g, 0.5);
    }
    ASSERT_EQ(told.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(told[i], names[i] + " Unlocked. Get ready for more fun!");
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(e2e::node(g, "Canvas/MiniDimmer/MiniPnl/MiniContent/Row" + std::to_string(i / 2) + "/" + std::to_string(i) + "/Name")
                      .value("text", ""),
                  names[i]);
}
