/*
 * Turns driver commands and their JSON answers into small values the end-to-end tests can compare.
 * Node lookups build on one find command: first a list, then an exactly-one check over it, then
 * texts and taps over that. The event, sound and ad helpers fetch their whole list again on each
 * call and flatten it to strings. Nothing is cached here, so a result is a snapshot, and a test
 * must wait for the game to settle before it asks.
 */
#include "GameQueries.h"

#include <gtest/gtest.h>

#include <algorithm>

using nlohmann::json;

namespace e2e {

// A missing or malformed list becomes an empty array, so callers can loop over it or take its size
// without checking.
json nodes(DriverClient& game, const json& query) {
    json q = query;
    q["cmd"] = "find";
    json found = game.send(q)["nodes"];
    return found.is_array() ? found : json::array();
}

// Several matches fail just as none does. The empty object lets callers go on with value()
// defaults or a contains() check.
json one(DriverClient& game, const json& query) {
    json found = nodes(game, query);
    if (found.size() != 1) {
        ADD_FAILURE() << "expected one node for " << query.dump() << ", got " << found.dump();
        return json::object();
    }
    return found[0];
}

// True for several matches too, and false without a test failure when nothing matches, which makes
// it fit for polling loops.
bool shown(DriverClient& game, const json& query) { return !nodes(game, query).empty(); }

json node(DriverClient& game, const std::string& path) { return one(game, {{"path", path}, {"all", true}}); }

// The rectangle is left, top, width, height: [100, 200, 50, 80] gives {125, 240}. The node must
// have one, as nothing is substituted here.
std::vector<double> centreOf(const json& n) {
    const json& r = n["rect"];
    return {r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2};
}

std::vector<std::pair<std::string, std::string>> levelItems(DriverClient& game, const std::string& level) {
    const std::string items = level + "/Items/";
    std::vector<std::pair<std::string, std::string>> out;
    for (const json& item : nodes(game, {{"component", "DragManager"}, {"all", true}})) {
        std::string path = item["path"];
        // The prefix ends in a slash after "Items", so asking for Level1 does not pick up the
        // items of Level12.
        if (path.rfind(items, 0) == 0) out.push_back({path, level + "/Reference/" + path.substr(items.size())});
    }
    // Only an all-digit last path part counts: ".../Items/12" gives 12, ".../Group0/laptop" gives
    // -1.
    auto number = [](const std::string& path) {
        std::string name = path.substr(path.rfind('/') + 1);
        return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos ? std::stoi(name) : -1;
    };
    // Comparing as numbers puts "2" before "10". Unnumbered items all tie at -1, and the stable
    // sort keeps them in the order the game listed them.
    std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return number(a.first) < number(b.first); });
    return out;
}

std::string textOf(DriverClient& game, const std::string& name) {
    return one(game, {{"name", name}}).value("text", std::string("<no text>"));
}

void tap(DriverClient& game, const json& query) {
    json n = one(game, query);
    // The failed lookup has already been reported by one(), so there is no point to tap.
    if (!n.contains("rect")) return;
    std::vector<double> at = centreOf(n);
    EXPECT_EQ(game.send({{"cmd", "tap"}, {"x", at[0]}, {"y", at[1]}})["ok"], true) << query.dump();
}

void wait(DriverClient& game, double seconds) { game.send({{"cmd", "wait"}, {"seconds", seconds}}); }

json store(DriverClient& game) { return game.send({{"cmd", "store"}})["store"]; }

std::vector<std::string> designTails(DriverClient& game) {
    std::vector<std::string> out;
    const json events = game.send({{"cmd", "events"}})["events"];
    for (const json& e : events)
        if (e["kind"] == "design") {
            // "Tidy Up:1.0.0:GameSceneLoaded:Plimsy": the tail starts at the second colon.
            std::string text = e["text"];
            size_t first = text.find(':');
            size_t second = first == std::string::npos ? first : text.find(':', first + 1);
            // In the example the colons are at 7 and 13, and the tail keeps its leading colon. A
            // text with fewer than two colons is kept whole.
            out.push_back(second == std::string::npos ? text : text.substr(second));
        }
    return out;
}

std::vector<std::string> progressions(DriverClient& game) {
    std::vector<std::string> out;
    const json events = game.send({{"cmd", "events"}})["events"];
    for (const json& e : events)
        if (e["kind"] == "progression")
            out.push_back(e["status"].get<std::string>() + " " + e["name"].get<std::string>() + " " +
                          std::to_string(e["score"].get<int>()));
    return out;
}

std::vector<std::string> clipsPlayed(DriverClient& game) {
    std::vector<std::string> out;
    const json sounds = game.send({{"cmd", "sounds"}})["sounds"];
    for (const json& s : sounds) out.push_back(s.value("clip", ""));
    return out;
}

std::vector<std::string> adCalls(DriverClient& game) {
    std::vector<std::string> out;
    const json ads = game.send({{"cmd", "services"}})["services"]["ads"];
    for (const json& c : ads) {
        std::string call = c.value("call", "");
        if (c.contains("kind")) call += " " + c["kind"].get<std::string>();
        // Only entries carrying a reward get this suffix, so a plain "show video" stays distinct
        // from "result video rewarded".
        if (c.contains("reward")) call += c["reward"].get<bool>() ? " rewarded" : " not rewarded";
        out.push_back(call);
    }
    return out;
}

void playLevelTutorial(DriverClient& game) {
    const std::string tutorial = "Canvas/TutorialObj/LevelTutorial/";
    wait(game, 4.5);  // slide-in, pop-in, fill-in: the hand shows at 4 s
    for (const char* item : {"1", "5", "11"}) {
        json moved = game.send({{"cmd", "drag"}, {"from", centreOf(node(game, tutorial + "Base/" + item))},
                                {"to", centreOf(node(game, tutorial + "Ref/" + item))}, {"seconds", 0.3}});
        // A failed assertion leaves this function only; the calling test carries on.
        ASSERT_EQ(moved["ok"], true) << moved.dump();
        wait(game, 0.7);
    }
    wait(game, 1.5);  // "Let Play The Game", then the level
}

namespace {
const std::string kResult = "TransCanvas/Panel/Result";
}  // namespace

ResultShown resultShown(DriverClient& game) {
    ResultShown r;
    const json picture = one(game, {{"path", kResult + "/EmojiCanvas/emoji"}});
    r.picture = picture.value("sprite", "");
    r.headline = one(game, {{"path", kResult + "/LevelObj/Headline"}}).value("text", "");
    r.greeting = one(game, {{"path", kResult + "/EmojiCanvas/Greeting"}}).value("text", "");
    // Asked first because a result without this button is valid, while one() would fail the test.
    if (shown(game, {{"path", kResult + "/PlayOnBtn"}}))
        r.playOn = one(game, {{"path", kResult + "/PlayOnBtn/Label"}}).value("text", "");
    return r;
}

std::string playOn(DriverClient& game) {
    // This passes 3.75 s only if the sequence has already run for at least 1.25 s.
    wait(game, 2.5);  // the button grows in from 2.75 s to 3.75 s of the result's sequence
    tap(game, {{"path", kResult + "/PlayOnBtn"}});
    wait(game, 1.5);
    return game.send({{"cmd", "scene"}}).value("scene", "");
}

}  // namespace e2e
