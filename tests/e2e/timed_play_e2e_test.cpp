// The level timer in the timed play scene, through the real binary from a fresh data folder: the
// countdown and its text, the time-out into the game-over panel, declining into the loss result,
// extra time for a rewarded video, and the toast when no ad is available. The scene hands the
// transition controller a 65 s limit and 30 s of reward time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DriverClient.h"
#include "GameQueries.h"

using nlohmann::json;
using namespace e2e;

namespace {

const json kGameOver = {{"path", "TransCanvas/GameOverDimmer/GameOverPnl"}};
const json kExtraTime = {{"onClick", "ExtraTimeByWatchAd"}};
const std::string kResult = "TransCanvas/Panel/Result";

long countOf(const std::vector<std::string>& list, const std::string& value) {
    return std::count(list.begin(), list.end(), value);
}

// A timer in a timed scene saves nothing and sends no progression: only the scene start is reported.
void expectNothingSavedAndOnlyTheSceneStart(DriverClient& game) {
    json saved = store(game);
    for (const char* key : {"PlimsyLevel", "NolvlCompleted", "IsRated"}) EXPECT_FALSE(saved.contains(key)) << key;
    for (auto& [key, value] : saved.items()) EXPECT_NE(key.rfind("Level", 0), 0u) << key;
    EXPECT_EQ(designTails(game), std::vector<std::string>{":GameSceneLoaded:TimedPlay"});
    EXPECT_TRUE(progressions(game).empty());
}

// Runs the 65 s out; the game-over panel has faded in when this returns.
void runOutOfTime(DriverClient& game) {
    wait(game, 65.2);
    ASSERT_TRUE(shown(game, kGameOver));
    wait(game, 1);
}

}  // namespace

TEST(TimedPlayE2E, TheClockRunsOutIntoTheGameOverPanelAndDecliningShowsTheLoss) {
    DriverClient game({"--scene", "TimedPlay"});
    game.send({{"cmd", "step"}});
    EXPECT_EQ(textOf(game, "Timetxt"), "01:04") << "seconds are rounded down";
    wait(game, 4.95);
    EXPECT_EQ(textOf(game, "Timetxt"), "01:00");
    wait(game, 0.1);
    EXPECT_EQ(textOf(game, "Timetxt"), "00:59");

    wait(game, 59.8);  // 64.9 s in
    EXPECT_EQ(textOf(game, "Timetxt"), "00:00");
    EXPECT_FALSE(shown(game, kGameOver));
    wait(game, 0.2);
    EXPECT_EQ(textOf(game, "Timetxt"), "00.00");
    EXPECT_TRUE(shown(game, kGameOver));
    std::vector<std::string> clips = clipsPlayed(game);
    ASSERT_GE(clips.size(), 2u);
    EXPECT_EQ(clips[clips.size() - 2], "Sounds/panel");
    EXPECT_EQ(clips.back(), "Sounds/failure") << "the level-failed sound";
    wait(game, 1);
    EXPECT_EQ(textOf(game, "Timetxt"), "00.00") << "the clock stays stopped under the panel";

    tap(game, {{"onClick", "GetTimeLater"}});
    EXPECT_EQ(countOf(clipsPlayed(game), "Sounds/click"), 1);
    wait(game, 0.6);
    EXPECT_FALSE(shown(game, kGameOver)) << "closed by its fade";
    ASSERT_TRUE(shown(game, {{"path", kResult}}));
    EXPECT_EQ(one(game, {{"path", kResult + "/LevelObj/Headline"}})["text"], "Level Failed");
    EXPECT_EQ(one(game, {{"path", kResult + "/EmojiCanvas/Greeting"}})["text"], "Almost There");
    EXPECT_EQ(one(game, {{"path", kResult + "/EmojiCanvas/emoji"}})["sprite"], "Faces/5");
    wait(game, 3.5);
    for (int i = 0; i < 3; ++i) {
        json star = one(game, {{"path", kResult + "/Stars/Star" + std::to_string(i)}});
        EXPECT_EQ(star["sprite"], "UI/star_grey") << i;
        EXPECT_GT(star["rect"][2].get<double>(), 0) << "popped in: " << i;
    }
    EXPECT_EQ(countOf(clipsPlayed(game), "Sounds/star"), 3);
    json home = one(game, {{"path", kResult + "/HomeBtn"}});
    EXPECT_GT(home["rect"][2].get<double>(), 0) << "the Home button has grown in";
    EXPECT_FALSE(shown(game, {{"path", kResult + "/NextBtn"}}));
    expectNothingSavedAndOnlyTheSceneStart(game);

    tap(game, {{"path", kResult + "/HomeBtn"}});
    game.send({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(game.send({{"cmd", "scene"}})["scene"], "Home");
    EXPECT_EQ(designTails(game), std::vector<std::string>{":GameSceneLoaded:TimedPlay"}) << "going home sends nothing";
}

TEST(TimedPlayE2E, ExtraTimeForARewardedVideoGoesOnFromTheRewardTime) {
    DriverClient game({"--scene", "TimedPlay"});
    game.send({{"cmd", "ads"}, {"video", true}, {"reward", false}});
    runOutOfTime(game);

    // An ad closed early earns nothing: the panel stays.
    tap(game, kExtraTime);
    wait(game, 1);
    EXPECT_TRUE(shown(game, kGameOver));
    EXPECT_EQ(textOf(game, "Timetxt"), "00.00");

    game.send({{"cmd", "ads"}, {"reward", true}});
    tap(game, kExtraTime);
    game.send({{"cmd", "step"}});
    EXPECT_EQ(textOf(game, "Timetxt"), "00:29") << "the countdown goes on at once";
    wait(game, 0.6);
    EXPECT_FALSE(shown(game, kGameOver));
    EXPECT_EQ(adCalls(game), (std::vector<std::string>{"initialise", "show video", "result video not rewarded",
                                                       "show video", "result video rewarded"}));
    EXPECT_EQ(countOf(clipsPlayed(game), "Sounds/click"), 2) << "each press clicks";

    wait(game, 29);
    EXPECT_EQ(textOf(game, "Timetxt"), "00:00");
    wait(game, 0.6);
    EXPECT_EQ(textOf(game, "Timetxt"), "00.00") << "runs out again after the 30 s";
    EXPECT_TRUE(shown(game, kGameOver));
    EXPECT_EQ(countOf(clipsPlayed(game), "Sounds/failure"), 2);
    expectNothingSavedAndOnlyTheSceneStart(game);
}

TEST(TimedPlayE2E, WithoutAnyAdTheExtraTimeControlShowsTheToastAndThePanelStays) {
    DriverClient game({"--scene", "TimedPlay", "--ads", "none"});
    runOutOfTime(game);
    tap(game, kExtraTime);
    game.send({{"cmd", "step"}, {"frames", 30}});
    EXPECT_EQ(one(game, {{"path", "ToastCanvas/Toast/Text"}})["text"], "AD Not Available");
    wait(game, 2);
    EXPECT_TRUE(shown(game, kGameOver));
    EXPECT_EQ(textOf(game, "Timetxt"), "00.00");
    EXPECT_EQ(adCalls(game), std::vector<std::string>{"initialise"}) << "no ad was shown";
    expectNothingSavedAndOnlyTheSceneStart(game);
}

// The player switches away (focus lost) or minimises the game during timed play, the level timer's
// or odd one out's own clock: the pause panel opens and the clock stands still however long they
// are away; coming back leaves it paused until Resume is tapped. Away from timed play (the home
// menu) nothing pauses.
TEST(TimedPlayE2E, TheClockStandsStillWhileThePlayerIsAwayUntilResumeIsTapped) {
    const json kPaused = {{"path", "TransCanvas/PauseDimmer/PausePnl"}};
    const auto passOddOneOutLesson = [](DriverClient& game) {
        tap(game, {{"onClick", "OddOneOutTutorial.OddIdentification"}});
        wait(game, 2);
    };
    struct Case {
        const char* name;
        const char* scene;
        const char* clock;  // the name of the clock's text
        json away, back;
        std::function<void(DriverClient&)> toPlay = [](DriverClient&) {};
    };
    const Case cases[] = {
        {"focus lost", "TimedPlay", "Timetxt", {{"focused", false}}, {{"focused", true}}},
        {"minimised", "TimedPlay", "Timetxt", {{"minimised", true}}, {{"minimised", false}}},
        {"odd one out, focus lost", "OddOneOut", "TimeCountText", {{"focused", false}}, {{"focused", true}},
         passOddOneOutLesson},
        {"odd one out, minimised", "OddOneOut", "TimeCountText", {{"minimised", true}}, {{"minimised", false}},
         passOddOneOutLesson},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverClient game({"--scene", c.scene});
        wait(game, 2);
        c.toPlay(game);
        const std::string running = textOf(game, c.clock);
        wait(game, 1.5);
        ASSERT_NE(textOf(game, c.clock), running) << "the clock runs before the player leaves";
        json away = c.away, back = c.back;
        away["cmd"] = back["cmd"] = "window";
        EXPECT_EQ(game.send(away)["ok"], true);
        wait(game, 1);
        ASSERT_TRUE(shown(game, kPaused));
        const std::string stopped = textOf(game, c.clock);
        wait(game, 90);
        EXPECT_EQ(textOf(game, c.clock), stopped) << "the clock never runs while the player is away";
        EXPECT_EQ(game.send(back)["ok"], true);
        wait(game, 5);
        EXPECT_TRUE(shown(game, kPaused)) << "coming back resumes only on the player's tap";
        EXPECT_EQ(textOf(game, c.clock), stopped);

        tap(game, {{"onClick", "AwayPause.Resume"}});
        wait(game, 1);
        EXPECT_FALSE(shown(game, kPaused));
        wait(game, 3);
        EXPECT_NE(textOf(game, c.clock), stopped) << "the clock runs again";
        EXPECT_FALSE(shown(game, kGameOver));
    }
    DriverClient home;
    wait(home, 2);
    home.send({{"cmd", "window"}, {"focused", false}});
    wait(home, 1);
    EXPECT_FALSE(shown(home, kPaused)) << "nothing is timed on the home menu";
}
