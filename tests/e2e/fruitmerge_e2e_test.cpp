// The fruit merge through the real binary from a fresh install: opened from the home menu's
// mini-game panel, fruits dropped at chosen places until a merge scores, each removal tool used
// once, the container filled to the end of the round, one continue through a rewarded ad, the round
// ended on the shared result panel with its score, the best saved, and "Play again".
#include <gtest/gtest.h>

#include <string>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using namespace e2e;

namespace {

const json kContinuePanel = {{"name", "watchAdPanel"}};
const std::string kResult = "TransCanvas/Panel/Result";
constexpr double kSpawnY = 330;  // the hanging fruit's height on screen

// Aims at x and lets go, then waits until the next fruit hangs.
void dropAt(DriverClient& game, double x) {
    game.send({{"cmd", "drag"}, {"from", {x, 900}}, {"to", {x, 900}}, {"seconds", 0.1}});
    wait(game, 1.1);
}

int score(DriverClient& game) { return std::stoi(textOf(game, "ScoreText")); }

std::string withCommas(int n) {
    std::string digits = std::to_string(n);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ",");
    return digits;
}

// The fruits in the container (not the one hanging at the spawn point).
json landed(DriverClient& game) {
    json out = json::array();
    for (auto& f : nodes(game, {{"tag", "Fruit"}}))
        if (centreOf(f)[1] > kSpawnY + 120) out.push_back(f);
    return out;
}

// The landed fruit lowest in the pile, surely at rest.
json lowest(DriverClient& game) {
    json best;
    for (auto& f : landed(game))
        if (best.is_null() || centreOf(f)[1] > centreOf(best)[1]) best = f;
    return best;
}

// Arms a tool from the menu and taps a landed fruit with it.
void useTool(DriverClient& game, int tool, const json& fruit) {
    tap(game, {{"name", "ToolsBtn"}});
    wait(game, 0.6);
    tap(game, {{"name", "Tool" + std::to_string(tool)}});
    auto at = centreOf(fruit);
    game.send({{"cmd", "tap"}, {"x", at[0]}, {"y", at[1]}});
    wait(game, 1.2);
}

// Drops fruits across the container until the continue panel shows.
void fillToTheTop(DriverClient& game) {
    for (int i = 0; i < 800 && !shown(game, kContinuePanel); ++i) dropAt(game, 120 + (i * 7 % 9) * 105);
    wait(game, 1);
}

}  // namespace

TEST(FruitMergeE2E, FromTheMiniGamePanelThroughMergesToolsAContinueAndTheEndOfTheRound) {
    DriverClient game;
    game.send({{"cmd", "ads"}, {"video", true}, {"interstitial", false}, {"reward", true}});
    wait(game, 1.5);
    tap(game, {{"name", "MiniBtn"}});
    wait(game, 1.5);
    tap(game, {{"name", "4"}, {"tag", "MiniGame"}});
    wait(game, 1.5);
    ASSERT_EQ(game.send({{"cmd", "scene"}})["scene"], "2048 Merge");
    EXPECT_TRUE(shown(game, {{"name", "Toturial"}}));

    for (int i = 0; i < 30 && score(game) == 0; ++i) dropAt(game, i % 2 ? 380 : 700);
    ASSERT_GT(score(game), 0);
    EXPECT_FALSE(shown(game, {{"name", "Toturial"}}));
    EXPECT_EQ(store(game)["HighScore"], score(game));

    wait(game, 1.5);
    json before = landed(game);
    ASSERT_GE(before.size(), 3u);
    useTool(game, 0, lowest(game));
    EXPECT_EQ(landed(game).size(), before.size() - 1);
    dropAt(game, 540);

    wait(game, 1.5);
    json target = lowest(game);
    const std::string type = target["name"];
    useTool(game, 1, target);
    for (auto& f : landed(game)) EXPECT_NE(f["name"], type);
    dropAt(game, 540);
    dropAt(game, 300);
    wait(game, 1.5);

    before = landed(game);
    useTool(game, 2, lowest(game));
    EXPECT_LT(landed(game).size(), before.size());
    const int scored = score(game);

    fillToTheTop(game);
    ASSERT_TRUE(shown(game, kContinuePanel));
    EXPECT_GE(score(game), scored);
    EXPECT_TRUE(landed(game).empty()) << "the fruits pop before the panel opens";
    tap(game, {{"name", "ContinueBtn"}});
    wait(game, 2);
    EXPECT_FALSE(shown(game, kContinuePanel));
    EXPECT_EQ(adCalls(game).back(), "result video rewarded");
    EXPECT_FALSE(landed(game).empty()) << "the fruits below the top come back";
    EXPECT_FALSE(shown(game, {{"path", "TransCanvas/SafeArea/SkipBtn"}})) << "a mini-game offers no skip";

    fillToTheTop(game);
    ASSERT_TRUE(shown(game, kContinuePanel));
    const int final = score(game);
    tap(game, {{"name", "EndBtn"}});
    wait(game, 4);
    ASSERT_TRUE(shown(game, {{"path", kResult}}));
    // A first round beats the best of none: celebrated, with the jar as the round left it.
    const ResultShown result = resultShown(game);
    EXPECT_EQ(result.headline, "New best!");
    EXPECT_EQ(result.greeting, "Score " + withCommas(final));
    EXPECT_EQ(result.picture, "screen area");
    EXPECT_EQ(result.playOn, "Play again");
    EXPECT_EQ(store(game)["HighScore"], final);

    // "Play again" starts a fresh round at once, the best kept.
    wait(game, 1);
    ASSERT_EQ(playOn(game), "2048 Merge");
    EXPECT_FALSE(shown(game, {{"path", kResult}}));
    EXPECT_EQ(score(game), 0);
    EXPECT_EQ(textOf(game, "HighScoreText"), std::to_string(final));
    EXPECT_EQ(game.finish(), 0);
}
