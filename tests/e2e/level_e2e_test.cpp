// The tidy-level scene through the real binary: a level played to its result panel, a Sequence level
// refusing an item out of order, and the back key mid-level. Each starts from a fresh data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;

namespace {

const std::string kLevel0 = "Canvas/Background/Level12";  // level index 0 is model id 12

using e2e::centreOf;
using e2e::node;
using e2e::nodes;

// Drags the item at `itemPath` onto the place of the same name and lets it settle.
void dragOnto(DriverClient& game, const std::string& itemPath, const std::string& placePath) {
    json moved = game.send({{"cmd", "drag"}, {"from", centreOf(node(game, itemPath))},
                            {"to", centreOf(node(game, placePath))}, {"seconds", 0.3}});
    ASSERT_EQ(moved["ok"], true) << moved.dump();
    game.send({{"cmd", "wait"}, {"seconds", 0.7}});
}

// The item and place paths of a level, group by group.
std::vector<std::pair<std::string, std::string>> itemsOf(DriverClient& game, const std::string& level) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const json& item : nodes(game, {{"component", "DragManager"}, {"all", true}})) {
        std::string path = item["path"];
        if (path.rfind(level + "/Items/", 0) != 0) continue;
        std::string rest = path.substr(level.size() + 7);  // "Group0/laptop"
        out.push_back({path, level + "/Reference/" + rest});
    }
    return out;
}

bool hasEvent(const json& events, const json& wanted) {
    for (const json& e : events) {
        bool all = true;
        for (auto& [k, v] : wanted.items()) all = all && e.contains(k) && e[k] == v;
        if (all) return true;
    }
    return false;
}

std::string designTextEnding(const json& events, const std::string& tail) {
    for (const json& e : events)
        if (e["kind"] == "design") {
            std::string t = e["text"];
            if (t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0) return t;
        }
    return "";
}

}  // namespace

TEST(LevelE2E, TheFirstLevelPlayedThroughReachesTheResultPanelAndSavesProgress) {
    DriverClient game({"--scene", "Plimsy"});
    game.send({{"cmd", "wait"}, {"seconds", 3}});  // curtain, slide-in and pop-in
    auto items = itemsOf(game, kLevel0);
    ASSERT_EQ(items.size(), 9u);
    for (auto& [item, place] : items) dragOnto(game, item, place);

    game.send({{"cmd", "wait"}, {"seconds", 3.5}});
    json result = nodes(game, {{"path", "TransCanvas/Panel/Result"}});
    ASSERT_EQ(result.size(), 1u) << "the result panel shows";
    json store = game.send({{"cmd", "store"}})["store"];
    EXPECT_EQ(store["LevelCompleted12"], 1);
    EXPECT_EQ(store["LevelCount0"], 1);
    EXPECT_EQ(store["NolvlCompleted"], 1);
    EXPECT_EQ(store["PlimsyLevel"], 1);
    json events = game.send({{"cmd", "events"}})["events"];
    EXPECT_TRUE(hasEvent(events, {{"kind", "progression"}, {"status", "start"}, {"name", "PlimsyLevel12"}, {"score", 0}}));
    EXPECT_TRUE(hasEvent(events, {{"kind", "progression"}, {"status", "complete"}, {"name", "PlimsyLevel12"}, {"score", 1}}));
    EXPECT_EQ(designTextEnding(events, ":PlimsyLevel:Level Complete:12"), "Tidy Up:1.0.0:PlimsyLevel:Level Complete:12");
    EXPECT_EQ(designTextEnding(events, ":GameSceneLoaded:Plimsy"), "Tidy Up:1.0.0:GameSceneLoaded:Plimsy");
}

TEST(LevelE2E, ASequenceLevelRefusesAnItemOutOfOrder) {
    DriverClient game({"--scene", "Plimsy"});
    // The rewarded skip moves on to level index 1, the bookshelf (model id 7), a Sequence level.
    game.send({{"cmd", "ads"}, {"video", true}, {"reward", true}});
    game.send({{"cmd", "wait"}, {"seconds", 21}});
    json skip = nodes(game, {{"onClick", "SkipLevelByWatchAd"}});
    ASSERT_EQ(skip.size(), 1u);
    auto at = centreOf(skip[0]);
    game.send({{"cmd", "tap"}, {"x", at[0]}, {"y", at[1]}});
    game.send({{"cmd", "wait"}, {"seconds", 3}});
    const std::string shelf = "Canvas/Background/Level7";
    const std::string book1 = shelf + "/Items/Group0/1", place1 = shelf + "/Reference/Group0/1";

    dragOnto(game, book1, place1);
    json refused = node(game, book1)["rect"];
    EXPECT_GT(refused[2].get<double>(), 180) << "left tilted where it was dropped: " << refused.dump();
    dragOnto(game, shelf + "/Items/Group0/0", shelf + "/Reference/Group0/0");
    // Lift it off the place it lies on and bring it back, now in order.
    game.send({{"cmd", "drag"}, {"from", centreOf(node(game, book1))}, {"to", {540, 1500}}, {"seconds", 0.3}});
    dragOnto(game, book1, place1);
    EXPECT_EQ(node(game, book1)["rect"], node(game, place1)["rect"]) << "in order it settles on its place";
    EXPECT_EQ(game.send({{"cmd", "store"}})["store"].value("LevelCompleted7", 0), 0);
}

TEST(LevelE2E, TheBackKeyMidLevelSendsTheFailEventAndGoesHome) {
    DriverClient game({"--scene", "Plimsy"});
    game.send({{"cmd", "wait"}, {"seconds", 3}});
    auto items = itemsOf(game, kLevel0);
    ASSERT_FALSE(items.empty());
    dragOnto(game, items[0].first, items[0].second);
    game.send({{"cmd", "key"}, {"key", "escape"}});
    game.send({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
    json events = game.send({{"cmd", "events"}})["events"];
    EXPECT_TRUE(hasEvent(events, {{"kind", "progression"}, {"status", "fail"}, {"name", "PlimsyLevel12"}, {"score", 0}}));
    json store = game.send({{"cmd", "store"}})["store"];
    EXPECT_FALSE(store.contains("LevelCompleted12"));
    EXPECT_FALSE(store.contains("PlimsyLevel"));
}
