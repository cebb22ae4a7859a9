/*
 * Runs the play countdown frame by frame and checks its text, its pauses and what follows at zero.
 * The fixture hands a text node, a limit and a reward to LevelTimer::start; from then on frames
 * lower TimeCount and rewrite the text until the game-over panel opens. From there the player
 * gains extra time or goes on to the loss result. Time passes only while IsGameStart and
 * IsTimerActive are both true, no panel is open and no hold is set.
 */
#include <gtest/gtest.h>

#include "app/LevelTimer.h"
#include "app/SoundsManager.h"
#include "platform/services/AdsService.h"
#include "TransitionFixture.h"

namespace {

// A timed play scene hands its time display and limits to the transition controller.
class LevelTimerTest : public TransitionFixture {
protected:
    // The scene is loaded first because the text node hangs from its root; the timer and the tests
    // share this one pointer to it.
    LevelTimerTest() {
        loadScene("Play");
        display = engine.scenes().sceneRoot().addChild("Timetxt")->add<engine::Text>();
    }
    void startTimer(float limit, int reward = 30) {
        te->EffectType("OnStart");
        LevelTimer::start(true, limit, reward, display);
        takeSounds();
    }
    engine::Text* display = nullptr;
};

}  // namespace

TEST_F(LevelTimerTest, ShowsWholeMinutesAndSecondsRoundedDown) {
    startTimer(65);
    // One frame of 1/60 s leaves 64.98 s, which rounds down to 01:04.
    frames(1);
    EXPECT_EQ(display->text, "01:04");
    // 299 frames have now run, so 65 - 4.983 = 60.017 s still shows 01:00. Two more frames leave
    // 59.983 s and the minute drops.
    frames(298);  // t = 4.983 s
    EXPECT_EQ(display->text, "01:00");
    frames(2);  // just after 5 s
    EXPECT_EQ(display->text, "00:59");
}

TEST_F(LevelTimerTest, RunsOnlyWhilePlayIsLive) {
    startTimer(30);
    // Each flag is turned off while the other stays on, so either one alone is shown to stop the
    // count.
    TransitionEffect::IsGameStart = false;
    seconds(2);
    EXPECT_FLOAT_EQ(te->timer().TimeCount, 30);
    TransitionEffect::IsGameStart = true;
    te->timer().IsTimerActive = false;
    seconds(2);
    EXPECT_FLOAT_EQ(te->timer().TimeCount, 30);

    // An open panel stops it until the panel's closing fade ends.
    te->timer().IsTimerActive = true;
    te->openPanel(te->timer().GameOverPnl.get(), {});
    seconds(2);
    EXPECT_FLOAT_EQ(te->timer().TimeCount, 30);
    te->closepanel(te->timer().GameOverPnl.get());
    seconds(1);
    EXPECT_LT(te->timer().TimeCount, 30);
}

TEST_F(LevelTimerTest, AHoldStopsTheCountdownUntilResumedAndLeavingOrRestartingClearsIt) {
    startTimer(30);
    seconds(1);
    const float atHold = te->timer().TimeCount;
    LevelTimer::hold();
    seconds(5);
    EXPECT_FLOAT_EQ(te->timer().TimeCount, atHold);
    EXPECT_TRUE(TransitionEffect::IsGameStart) << "a hold stops the clock, not play";
    LevelTimer::resume();
    seconds(1);
    // The tolerance of 0.02 s is a little more than one frame.
    EXPECT_NEAR(te->timer().TimeCount, atHold - 1, 0.02f);

    LevelTimer::hold();
    // A new start must drop the old hold, or the next level's clock would stand still from its
    // first frame.
    startTimer(20);
    EXPECT_FALSE(LevelTimer::held());
    LevelTimer::hold();
    te->GoHome();
    EXPECT_FALSE(LevelTimer::held());
}

TEST_F(LevelTimerTest, AtZeroTheGameOverPanelOpensWithTheFailSoundEvenWithSoundsOff) {
    SoundsManager::controller->sound(true);
    startTimer(1);
    seconds(0.9f);
    // About 0.1 s is left and rounds down to "00:00" while the timer still runs. The text with a
    // dot, "00.00", is written only once time is up.
    EXPECT_EQ(display->text, "00:00");
    EXPECT_FALSE(te->timer().GameOverPnl->activeInHierarchy());
    seconds(0.2f);
    EXPECT_EQ(display->text, "00.00");
    EXPECT_TRUE(te->timer().isGameOver);
    EXPECT_FALSE(TransitionEffect::IsGameStart);
    EXPECT_TRUE(te->timer().GameOverPnl->activeInHierarchy());
    auto sounds = takeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "failSource"), sounds.end());
    seconds(1);
    EXPECT_EQ(display->text, "00.00");  // stopped for good
}

TEST_F(LevelTimerTest, ExtraTimeClosesThePanelAndCountsOnFromTheReward) {
    startTimer(0.5f, 30);
    seconds(1.5f);
    ASSERT_TRUE(te->timer().isGameOver);
    te->ExtraTimeByWatchAd();
    EXPECT_EQ(takeSounds().front(), "clickSource");
    frames(1);  // the ad's reward arrives in the next frame
    EXPECT_FALSE(te->timer().isGameOver);
    EXPECT_TRUE(TransitionEffect::IsGameStart);
    // The first counted frame leaves 29.98 s of the 30 s reward, hence 00:29.
    frames(1);
    EXPECT_EQ(display->text, "00:29");
    seconds(0.6f);
    EXPECT_FALSE(te->timer().GameOverPnl->activeInHierarchy());
}

TEST_F(LevelTimerTest, ExtraTimeWithoutTheRewardLeavesThePanelOpen) {
    startTimer(0.5f);
    seconds(1);
    // The ad now ends without a reward, so the panel has to stay as the player's way on.
    engine.find<engine::AdsService>()->setScriptedReward(false);
    te->ExtraTimeByWatchAd();
    seconds(1);
    EXPECT_TRUE(te->timer().isGameOver);
    EXPECT_TRUE(te->timer().GameOverPnl->activeInHierarchy());
    EXPECT_EQ(display->text, "00.00");
}

TEST_F(LevelTimerTest, DecliningShowsTheLossResult) {
    startTimer(0.5f);
    seconds(1.5f);
    te->GetTimeLater();
    EXPECT_EQ(text("Headline"), "Level Failed");
    EXPECT_EQ(te->result().greetingText->text, "Almost There");
    EXPECT_TRUE(te->result().ResultPnl->activeSelf());
    // The result is up at once, while the game-over panel needs this time to fade.
    seconds(0.6f);
    EXPECT_FALSE(te->timer().GameOverPnl->activeInHierarchy());
}
