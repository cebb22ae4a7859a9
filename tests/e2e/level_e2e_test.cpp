// The tidy-level scene through the real binary: a level played to its result panel, a Sequence level
// refusing an item out of order, taps and quick grabs of placed items, a broken level file, and the
// back key mid-level. Each starts from a fresh data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;

namespace {

// The tests build on this path, and `levelCompleted` reads the key of the same model, so both
// belong to level index 0 alone.
const std::string kLevel0 = "Canvas/Background/Level12";  // level index 0 is model id 12

using e2e::centreOf;
using e2e::node;
using e2e::nodes;

// Drags the item at `itemPath` onto the place of the same name and lets it settle.
void dragOnto(DriverClient& game, const std::string& itemPath, const std::string& placePath) {
    // Both centres are looked up when the call is made, so an item that has moved since the last
    // drag is still picked up where it is now.
    json moved = game.send({{"cmd", "drag"}, {"from", centreOf(node(game, itemPath))},
                            {"to", centreOf(node(game, placePath))}, {"seconds", 0.3}});
    // A failed ASSERT leaves only this helper; the calling test records the failure and carries on
    // with its next line.
    ASSERT_EQ(moved["ok"], true) << moved.dump();
    game.send({{"cmd", "wait"}, {"seconds", 0.7}});
}

// Waits out the end of the level before looking, then wants both the panel and the saved flag. A
// key not yet in the store reads as 0, so an unfinished level gives false.
bool levelCompleted(DriverClient& game) {
    game.send({{"cmd", "wait"}, {"seconds", 3.5}});
    return nodes(game, {{"path", "TransCanvas/Panel/Result"}}).size() == 1 &&
           game.send({{"cmd", "store"}})["store"].value("LevelCompleted12", 0) == 1;
}

// An event matches when it holds every wanted field with the same value; its other fields are
// ignored. An empty `wanted` would match the first event.
bool hasEvent(const json& events, const json& wanted) {
    for (const json& e : events) {
        bool all = true;
        // `contains` has to come first: the event is const, and reading a missing key from a const
        // json object is undefined.
        for (auto& [k, v] : wanted.items()) all = all && e.contains(k) && e[k] == v;
        if (all) return true;
    }
    return false;
}

std::string designTextEnding(const json& events, const std::string& tail) {
    for (const json& e : events)
        if (e["kind"] == "design") {
            std::string t = e["text"];
            // The size check keeps the subtraction from wrapping round on a text shorter than the
            // tail.
            if (t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0) return t;
        }
    // Empty means no design event ended that way, which then fails the caller's comparison with
    // the full text.
    return "";
}

}  // namespace

TEST(LevelE2E, TheFirstLevelPlayedThroughReachesTheResultPanelAndSavesProgress) {
    DriverClient game({"--scene", "Plimsy"});
    game.send({{"cmd", "wait"}, {"seconds", 3}});  // curtain, slide-in and pop-in
    auto items = e2e::levelItems(game, kLevel0);
    ASSERT_EQ(items.size(), 9u);
    // Each pair holds the item's path and its place's path; all nine must land for the level to
    // end.
    for (auto& [item, place] : items) dragOnto(game, item, place);

    game.send({{"cmd", "wait"}, {"seconds", 3.5}});
    json result = nodes(game, {{"path", "TransCanvas/Panel/Result"}});
    ASSERT_EQ(result.size(), 1u) << "the result panel shows";
    json store = game.send({{"cmd", "store"}})["store"];
    EXPECT_EQ(store["LevelCompleted12"], 1);
    EXPECT_EQ(store["LevelCount0"], 1);
    EXPECT_EQ(store["NolvlCompleted"], 1);
    // The completed key carries the model id, 12, while this one has gone from index 0 to 1.
    EXPECT_EQ(store["PlimsyLevel"], 1);
    json events = game.send({{"cmd", "events"}})["events"];
    EXPECT_TRUE(hasEvent(events, {{"kind", "progression"}, {"status", "start"}, {"name", "PlimsyLevel12"}, {"score", 0}}));
    EXPECT_TRUE(hasEvent(events, {{"kind", "progression"}, {"status", "complete"}, {"name", "PlimsyLevel12"}, {"score", 1}}));
    // The event is found by its tail but compared whole, so the part in front of the tail is
    // checked too.
    EXPECT_EQ(designTextEnding(events, ":PlimsyLevel:Level Complete:12"), "Tidy Up:1.0.0:PlimsyLevel:Level Complete:12");
    EXPECT_EQ(designTextEnding(events, ":GameSceneLoaded:Plimsy"), "Tidy Up:1.0.0:GameSceneLoaded:Plimsy");
}

TEST(LevelE2E, ATappedPlacedItemStaysPlaced) {
    DriverClient game({"--scene", "Plimsy"});
    game.send({{"cmd", "wait"}, {"seconds", 3}});
    auto items = e2e::levelItems(game, kLevel0);
    ASSERT_FALSE(items.empty());
    dragOnto(game, items[0].first, items[0].second);
    auto at = centreOf(node(game, items[0].first));
    game.send({{"cmd", "tap"}, {"x", at[0]}, {"y", at[1]}});
    game.send({{"cmd", "wait"}, {"seconds", 0.7}});
    // The whole rect is compared, so position and size must both match the place.
    EXPECT_EQ(node(game, items[0].first)["rect"], node(game, items[0].second)["rect"]);
    // Starts at 1 because item 0 must still count as placed; had the tap lifted it, the level
    // could not complete.
    for (size_t i = 1; i < items.size(); ++i) dragOnto(game, items[i].first, items[i].second);
    EXPECT_TRUE(levelCompleted(game));
}

TEST(LevelE2E, AnItemGrabbedAsItSettlesCanBeCarriedAway) {
    DriverClient game({"--scene", "Plimsy"});
    game.send({{"cmd", "wait"}, {"seconds", 3}});
    auto items = e2e::levelItems(game, kLevel0);
    ASSERT_FALSE(items.empty());
    const auto& [item, place] = items[0];
    game.send({{"cmd", "drag"}, {"from", centreOf(node(game, item))}, {"to", centreOf(node(game, place))}, {"seconds", 0.3}});
    // Much shorter than the 0.7 s `dragOnto` allows, so the second drag catches the item while it
    // is still settling.
    game.send({{"cmd", "wait"}, {"seconds", 0.1}});
    game.send({{"cmd", "drag"}, {"from", centreOf(node(game, item))}, {"to", {540, 1500}}, {"seconds", 0.3}});
    game.send({{"cmd", "wait"}, {"seconds", 1}});
    auto at = centreOf(node(game, item));
    EXPECT_NEAR(at[0], 540, 1) << "no longer pulled onto its place";
    EXPECT_NEAR(at[1], 1500, 1);
    // The first item goes round again here, since it was carried off its place.
    for (auto& [i, p] : items) dragOnto(game, i, p);
    EXPECT_TRUE(levelCompleted(game));
}

TEST(LevelE2E, ABrokenLevelFileIsToldAtHome) {
    // Level index 0 (model id 12) read from a test asset folder, searched before the game's own.
    std::filesystem::path assets = std::filesystem::temp_directory_path() / ("tidy-broken-" + std::to_string(getpid()));
    std::filesystem::create_directories(assets / "resources/Plimsy");
    // The JSON stops in the middle of an object. The temporary stream closes at the end of this
    // statement, so the file is fully written before the game starts.
    std::ofstream(assets / "resources/Plimsy/12.json") << "{\"nodes\": [{\"name\": \"Level12\", ";
    // Set before the game is started so that it inherits the folder, and cleared straight after so
    // that later games in this process do not.
    setenv("TIDY_ASSETS", assets.c_str(), 1);
    DriverClient game;
    unsetenv("TIDY_ASSETS");
    game.send({{"cmd", "wait"}, {"seconds", 2}});
    e2e::tap(game, {{"onClick", "LoadGameScene"}});
    e2e::playLevelTutorial(game);  // the first start teaches first; the broken level shows after it
    game.send({{"cmd", "wait"}, {"seconds", 1.5}});
    EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
    EXPECT_TRUE(e2e::shown(game, {{"text", "This level is not ready yet"}}));
    std::filesystem::remove_all(assets);
}

TEST(LevelE2E, ASequenceLevelRefusesAnItemOutOfOrderAndKeepsATappedOne) {
    DriverClient game({"--scene", "Plimsy"});
    // The rewarded skip moves on to level index 1, the bookshelf (model id 7), a Sequence level.
    game.send({{"cmd", "ads"}, {"video", true}, {"reward", true}});
    // The skip control slides in only after a while in play, so the test waits it out.
    game.send({{"cmd", "wait"}, {"seconds", 21}});
    json skip = nodes(game, {{"onClick", "SkipLevelByWatchAd"}});
    ASSERT_EQ(skip.size(), 1u);
    auto at = centreOf(skip[0]);
    game.send({{"cmd", "tap"}, {"x", at[0]}, {"y", at[1]}});
    game.send({{"cmd", "wait"}, {"seconds", 3}});
    const std::string shelf = "Canvas/Background/Level7";
    const std::string book1 = shelf + "/Items/Group0/1", place1 = shelf + "/Reference/Group0/1";

    const auto taken = centreOf(node(game, book1));
    // The drag itself is answered ok even though the level refuses the item, so the refusal shows
    // only in where the book ends up.
    dragOnto(game, book1, place1);
    const auto refused = centreOf(node(game, book1));
    EXPECT_NEAR(refused[0], taken[0], 1) << "out of order it goes back to where it was taken";
    EXPECT_NEAR(refused[1], taken[1], 1);
    // Book 0 has to go first; the same drag of book 1 is then accepted.
    dragOnto(game, shelf + "/Items/Group0/0", shelf + "/Reference/Group0/0");
    dragOnto(game, book1, place1);
    EXPECT_EQ(node(game, book1)["rect"], node(game, place1)["rect"]) << "in order it settles on its place";
    // Only two of the seven books are placed, so nothing is saved yet.
    EXPECT_EQ(game.send({{"cmd", "store"}})["store"].value("LevelCompleted7", 0), 0);

    // A tap on the book placed last leaves it placed: the rest of the shelf still completes it.
    auto tapAt = centreOf(node(game, book1));
    game.send({{"cmd", "tap"}, {"x", tapAt[0]}, {"y", tapAt[1]}});
    game.send({{"cmd", "wait"}, {"seconds", 0.7}});
    EXPECT_EQ(node(game, book1)["rect"], node(game, place1)["rect"]);
    // Books 0 and 1 are already down, leaving 2 to 6.
    for (int i = 2; i <= 6; ++i)
        dragOnto(game, shelf + "/Items/Group0/" + std::to_string(i), shelf + "/Reference/Group0/" + std::to_string(i));
    game.send({{"cmd", "wait"}, {"seconds", 3.5}});
    EXPECT_EQ(game.send({{"cmd", "store"}})["store"].value("LevelCompleted7", 0), 1);
}

TEST(LevelE2E, TheBackKeyMidLevelSendsTheFailEventAndGoesHome) {
    DriverClient game({"--scene", "Plimsy"});
    game.send({{"cmd", "wait"}, {"seconds", 3}});
    auto items = e2e::levelItems(game, kLevel0);
    ASSERT_FALSE(items.empty());
    dragOnto(game, items[0].first, items[0].second);
    game.send({{"cmd", "key"}, {"key", "escape"}});
    // Two frames are enough for the scene to change, with no wait for an animation.
    game.send({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
    json events = game.send({{"cmd", "events"}})["events"];
    EXPECT_TRUE(hasEvent(events, {{"kind", "progression"}, {"status", "fail"}, {"name", "PlimsyLevel12"}, {"score", 0}}));
    json store = game.send({{"cmd", "store"}})["store"];
    // The key must be absent altogether; a stored 0 would fail as well.
    EXPECT_FALSE(store.contains("LevelCompleted12"));
    EXPECT_FALSE(store.contains("PlimsyLevel"));
}
