// The nineteen tidy levels through the real binary, from a fresh install: the tutorial on the first
// start, then every level played by its own gestures (drags onto places and bins, throws, drops into
// containers and rows, pushes against the sides, cloth passes over buttons and stains, taps on turning
// pieces) to its result panel, home and on by the play control until play wraps to the first level,
// and the level panel shows every level done with its finished picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using e2e::centreOf;
using e2e::nodes;

namespace {

// The angle each turning piece must stand at, by its number.
const int kTargets[6] = {30, -30, 0, 0, -30, 30};
// A spot of the floor band below the scenery where nothing counts.
const std::vector<double> kAside{540, 1820};

bool under(const json& n, const std::string& prefix) { return n["path"].get<std::string>().rfind(prefix, 0) == 0; }

class LevelPlayer {
public:
    LevelPlayer(DriverClient& game, int modelId)
        : game(game), level("Canvas/Background/Level" + std::to_string(modelId) + "/") {}

    // Everything of the level that carries this component, active or not.
    json with(const std::string& component) {
        json out = json::array();
        for (const json& n : nodes(game, {{"component", component}, {"all", true}}))
            if (under(n, level)) out.push_back(n);
        return out;
    }

    void drag(const std::vector<double>& from, const std::vector<double>& to) {
        json moved = game.send({{"cmd", "drag"}, {"from", from}, {"to", to}, {"seconds", 0.25}});
        ASSERT_EQ(moved["ok"], true) << moved.dump();
        ++gestures;
    }
    void pointer(const char* what, const std::vector<double>& at) { game.send({{"cmd", what}, {"x", at[0]}, {"y", at[1]}}); }
    void settle(double s = 0.6) { e2e::wait(game, s); }

    void play() {
        for (const json& thing : with("FootPrintCleaning.ItemDrag")) drag(centreOf(thing), kAside);
        turnPieces();
        wipe("FootPrintCleaning.CleaningStains", "FootPrintCleaning.ClothDrag", 10);
        wipe("ButtonScript", "DragSorting", 4);
        for (const json& item : with("Testingtrigger")) {
            drag(centreOf(item), {12, centreOf(item)[1]});
            settle(0.1);
        }
        intoBins("DragSorting", "DropSorting");
        intoBins("GarbageDrag", "GarbageDrop");
        fillContainers();
        fillRows();
        placeItems();
    }

    void turnPieces() {
        for (const json& piece : with("ClickRotate")) {
            int k = std::stoi(piece["name"].get<std::string>());
            int now = int(std::lround(piece["angle"].get<double>()));
            int taps = (((kTargets[k] - now) / 30) % 12 + 12) % 12;
            for (int t = 0; t < taps; ++t) {
                pointer("tap", centreOf(piece));
                ++gestures;
            }
        }
        if (!with("ClickRotate").empty()) settle(1.2);
    }

    // Passes of the cloth over each target, out to the floor band and back in.
    void wipe(const std::string& target, const std::string& clothComponent, int passes) {
        json targets = with(target);
        if (targets.empty()) return;
        json cloth;
        for (const json& c : with(clothComponent))
            if (!under(c, level + "Items/")) cloth = c;
        ASSERT_FALSE(cloth.is_null()) << "no cloth for the " << target << " of " << level;
        std::vector<double> rest = centreOf(cloth);
        pointer("down", rest);
        pointer("move", {rest[0], rest[1] - 40});
        for (const json& t : targets)
            for (int p = 0; p < passes; ++p) {
                pointer("move", centreOf(t));
                pointer("move", kAside);
                ++gestures;
            }
        pointer("up", kAside);
    }

    void intoBins(const std::string& item, const std::string& bin) {
        for (const json& i : with(item)) {
            if (item == "DragSorting" && !under(i, level + "Items/")) continue;  // the buttons' cloth
            json target;
            for (const json& b : with(bin))
                if (b["name"] == i["name"]) target = b;
            ASSERT_FALSE(target.is_null()) << "no bin for " << i["path"];
            drag(centreOf(i), centreOf(target));
            settle();
        }
    }

    void fillContainers() {
        std::map<std::string, int> held;
        for (const json& i : with("ItemDrag")) {
            json target;
            for (const json& box : with("ContainerDrop"))
                if (target.is_null() && box["name"] == i["name"] && held[box["path"]] < 3) target = box;
            for (const json& box : with("ContainerDrop"))
                if (target.is_null() && box["name"] == "Empty") target = box;
            ASSERT_FALSE(target.is_null()) << "no container for " << i["path"];
            std::vector<double> at = centreOf(target);
            drag(centreOf(i), {at[0], at[1] + 30});
            // The container is renamed after its first item: count by where it stands.
            ++held[target["path"].get<std::string>().substr(0, target["path"].get<std::string>().rfind('/')) + "/" + i["name"].get<std::string>()];
            settle(0.2);
        }
    }

    void fillRows() {
        std::map<std::string, std::string> rowOf;  // kind -> row path
        std::set<std::string> used;
        std::vector<std::string> rows;
        json slots = with("SameItemSort.ItemDrop");
        for (const json& s : slots) {
            std::string path = s["path"], row = path.substr(0, path.rfind('/'));
            if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
        }
        for (const json& i : with("SameItemSort.ItemDrag")) {
            std::string kind = i["name"];
            if (!rowOf.count(kind)) {
                ASSERT_LT(rowOf.size(), rows.size());
                rowOf[kind] = rows[rowOf.size()];
            }
            json slot;
            for (const json& s : slots) {
                std::string path = s["path"];
                if (slot.is_null() && path.rfind(rowOf[kind] + "/", 0) == 0 && !used.count(path)) slot = s;
            }
            ASSERT_FALSE(slot.is_null()) << "no free slot for " << kind;
            used.insert(slot["path"]);
            drag(centreOf(i), centreOf(slot));
            settle();
        }
    }

    void placeItems() {
        json items = with("DragManager");
        // Sequence levels take their items in the order of their numbers, which is their order here.
        for (const json& item : items) {
            std::string path = item["path"], rest = path.substr(level.size() + 6);  // "Group0/laptop"
            json place = e2e::node(game, level + "Reference/" + rest);
            drag(centreOf(item), centreOf(place));
            settle(0.7);
        }
    }

    DriverClient& game;
    std::string level;
    int gestures = 0;
};

// The model id of the level object under the background, or -1 when none shows.
int levelShown(DriverClient& game) {
    for (const json& n : nodes(game, {{"component", "ModelInfo"}})) {
        std::string path = n["path"], prefix = "Canvas/Background/Level";
        if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
            return std::stoi(path.substr(prefix.size()));
    }
    return -1;
}

// The rating prompt opens once, at the start of the level after the second result: "Later" closes it.
void declineRating(DriverClient& game) {
    if (nodes(game, {{"onClick", "TransitionEffect.RateLater"}}).empty()) return;
    e2e::tap(game, {{"onClick", "TransitionEffect.RateLater"}});
    e2e::wait(game, 1.2);
}

}  // namespace

TEST(TidyLevelsE2E, AFreshInstallLearnsOnTheTutorialThenPlaysAllNineteenLevelsAndWrapsToTheFirst) {
    DriverClient game;
    e2e::wait(game, 1.5);
    e2e::tap(game, {{"onClick", "LoadGameScene"}});
    game.send({{"cmd", "step"}, {"frames", 2}});
    ASSERT_TRUE(e2e::shown(game, {{"path", "Canvas/TutorialObj/LevelTutorial"}})) << "a new player starts with the tutorial";
    e2e::playLevelTutorial(game);
    EXPECT_EQ(e2e::store(game).value("PlimsyTutorial", 0), 1);

    std::vector<int> played;
    for (int index = 0; index < 19; ++index) {
        SCOPED_TRACE("level index " + std::to_string(index));
        e2e::wait(game, 3);  // curtain, slide-in and pop-in
        declineRating(game);
        int id = levelShown(game);
        ASSERT_GE(id, 0) << "a level shows";
        ASSERT_EQ(std::count(played.begin(), played.end(), id), 0) << "model id " << id << " again";
        played.push_back(id);
        LevelPlayer player(game, id);
        player.play();
        ASSERT_GT(player.gestures, 0);
        e2e::wait(game, 4);  // a closing animation, then the result panel's sequence
        ASSERT_TRUE(e2e::shown(game, {{"path", "TransCanvas/Panel/Result"}})) << "model id " << id << ": the result panel shows";
        json saved = e2e::store(game);
        EXPECT_EQ(saved.value("LevelCompleted" + std::to_string(id), 0), 1);
        EXPECT_EQ(saved.value("PlimsyLevel", -1), (index + 1) % 19);
        e2e::tap(game, {{"onClick", "TransitionEffect.GoHome"}});
        e2e::wait(game, 1.5);
        e2e::tap(game, {{"onClick", "LoadGameScene"}});
        game.send({{"cmd", "step"}, {"frames", 2}});
    }
    e2e::wait(game, 3);
    EXPECT_EQ(levelShown(game), played.front()) << "after the last level play starts again at the first";
    EXPECT_FALSE(e2e::shown(game, {{"path", "Canvas/TutorialObj/LevelTutorial"}})) << "the tutorial is not offered again";

    // Home, the level panel: every cell marked done and showing its level's finished picture.
    game.send({{"cmd", "key"}, {"key", "escape"}});
    e2e::wait(game, 2.2);
    e2e::tap(game, {{"onClick", "OpenLevelPnl"}});
    e2e::wait(game, 3.2);
    for (int index = 0; index < 19; ++index) {
        std::string cell = "Canvas/LevelDimmer/LevelPnl/LevelScroll/Content/Row" + std::to_string(index / 3) + "/" + std::to_string(index);
        EXPECT_EQ(e2e::node(game, cell)["sprite"], "Level Images/" + std::to_string(played[size_t(index)])) << cell;
        EXPECT_TRUE(e2e::shown(game, {{"path", cell + "/Completed"}})) << cell;
    }
}
