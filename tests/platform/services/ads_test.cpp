/*
 * Tests rewarded ads with two services: one shows an ad of its own with a countdown, the other
 * just records calls and answers them. Showing an ad starts the countdown, engine steps run it
 * down, and the moment of closing decides whether the reward is earned. Outcomes arrive through a
 * callback in a later engine step, so the tests first check that nothing has come, then step, then
 * look at the result. The last test drives the ad's view with pointer events over a game canvas.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/HouseAds.h"
#include "platform/services/RecordingAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystems.h"

using namespace engine;

namespace {

struct HouseAdsTest : ::testing::Test {
    Engine engine;
    // The engine must be declared before this member, since the initialiser uses it.
    HouseAds* ads = engine.emplace<HouseAds>(engine);
    std::vector<bool> outcomes;
    AdsService::RewardCallback record = [this](bool earned) { outcomes.push_back(earned); };

    // Time moves in steps of 1/60 second. Adding 0.5 rounds to the nearest step, so 4.9 gives 294,
    // and a product just under a whole number doesn't lose a step.
    void seconds(float s) { engine.step(int(s * 60 + 0.5f)); }
};

}  // namespace

TEST_F(HouseAdsTest, CountdownRunsFiveSecondsOfRealTimeEvenWhenTheGameIsPaused) {
    engine.time().timeScale = 0;
    ads->showRewardedVideo(record);
    ASSERT_TRUE(ads->ad().showing());
    EXPECT_EQ(ads->ad().wholeSecondsLeft(), 5);
    seconds(1);
    EXPECT_EQ(ads->ad().wholeSecondsLeft(), 4);
    seconds(3.9f);
    EXPECT_FALSE(ads->ad().rewardReady());
    // 60 + 234 steps leave 0.1 seconds. Whole seconds are rounded up, so 1 is shown until the
    // countdown has really ended.
    EXPECT_EQ(ads->ad().wholeSecondsLeft(), 1);
    // Six more steps make 300, exactly five seconds.
    seconds(0.1f);
    EXPECT_TRUE(ads->ad().rewardReady());
    EXPECT_EQ(ads->ad().wholeSecondsLeft(), 0);
}

TEST_F(HouseAdsTest, CloseEarnsOnlyAfterTheCountdownAndReportsInALaterFrame) {
    struct Case { float watched; bool earned; };
    // 4.9 seconds is six steps short of the 300 that earn the reward. The 8 shows that staying
    // longer doesn't lose it.
    for (Case c : {Case{0, false}, Case{4.9f, false}, Case{5, true}, Case{8, true}}) {
        outcomes.clear();
        ads->showRewardedInterstitial(record);
        seconds(c.watched);
        ads->pressClose();
        EXPECT_FALSE(ads->ad().showing());
        EXPECT_TRUE(outcomes.empty()) << "the callback never runs inside the close";
        engine.step();
        ASSERT_EQ(outcomes.size(), 1u) << c.watched;
        EXPECT_EQ(outcomes[0], c.earned) << c.watched;
    }
}

TEST_F(HouseAdsTest, UnavailableKindsAndASecondShowEndWithoutReward) {
    // Quiet mode doesn't keep lines from the capture, so the expected message can still be
    // checked.
    Log::setQuiet(true);
    Log::Capture log;
    ads->setAvailability({.video = false, .interstitial = true});
    EXPECT_FALSE(ads->rewardedVideoAvailable());
    ads->showRewardedVideo(record);
    EXPECT_FALSE(ads->ad().showing());
    EXPECT_TRUE(log.contains("no rewarded video"));

    ads->showRewardedInterstitial(record);
    EXPECT_FALSE(ads->rewardedInterstitialAvailable()) << "nothing is available while an ad is up";
    ads->showRewardedInterstitial(record);
    Log::setQuiet(false);
    EXPECT_TRUE(outcomes.empty());
    engine.step();
    // The two entries belong to the refused requests, the video and the second interstitial. The
    // first interstitial has reported nothing yet.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
    EXPECT_TRUE(ads->ad().showing()) << "the first interstitial is still up";
}

TEST_F(HouseAdsTest, ScriptedOutcomeSkipsTheHouseAdAndTheJournalTellsWhatHappened) {
    // The callback may be null; the call is entered in the journal all the same.
    ads->initialise(nullptr);
    // A scripted outcome replaces both the view and the countdown: the show call opens nothing,
    // and the set value is reported in the next step.
    ads->setScriptedReward(false);
    ads->showRewardedVideo(record);
    EXPECT_FALSE(ads->ad().showing());
    engine.step();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(ads->journal(), nlohmann::json::parse(R"([
        {"call":"initialise"},
        {"call":"show","kind":"video","available":true},
        {"call":"result","kind":"video","reward":false}])"));
}

TEST(RecordingAds, InitialiseAndShowCallBackInTheNextFrame) {
    Engine engine;
    RecordingAds ads(engine);
    bool initialised = false;
    std::vector<bool> outcomes;
    ads.initialise([&] { initialised = true; });
    ads.showRewardedVideo([&](bool earned) { outcomes.push_back(earned); });
    EXPECT_FALSE(initialised);
    EXPECT_TRUE(outcomes.empty());
    engine.step();
    EXPECT_TRUE(initialised);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST(AdAvailability, ParsesTheLaunchOption) {
    auto both = AdAvailability::parse("both"), none = AdAvailability::parse("none");
    auto video = AdAvailability::parse("video"), inter = AdAvailability::parse("interstitial");
    // The parsed values are dereferenced below, so the test has to stop here if one is empty.
    ASSERT_TRUE(both && none && video && inter);
    EXPECT_TRUE(both->video && both->interstitial);
    EXPECT_FALSE(none->video || none->interstitial);
    EXPECT_TRUE(video->video && !video->interstitial);
    EXPECT_TRUE(!inter->video && inter->interstitial);
    // An unknown word gives no value instead of falling back to a default.
    EXPECT_FALSE(AdAvailability::parse("all"));
}

TEST(HouseAdView, CoversTheGameTakesEveryPressAndClosesFromItsControl) {
    Engine engine;
    addUiSystems(engine);
    Node* gameCanvas = engine.scenes().sceneRoot().addChild("Canvas");
    gameCanvas->add<Canvas>()->sortingOrder = 100;
    Node* under = gameCanvas->addChild("GameButton");
    // The button fills the canvas, so a tap that got past the ad would be counted.
    under->stretchToParent();
    under->add<Image>();
    int gamePresses = 0;
    under->add<Button>()->onClick.add([&] { ++gamePresses; });

    auto* ads = engine.emplace<HouseAds>(engine);
    std::vector<bool> outcomes;
    auto tap = [&](Vec2 p) {
        // Press and release go into separate steps, so each tap also moves time on by two frames.
        engine.input().push({InputEvent::Type::PointerDown, p});
        engine.step();
        engine.input().push({InputEvent::Type::PointerUp, p});
        engine.step();
    };

    ads->showRewardedVideo([&](bool earned) { outcomes.push_back(earned); });
    Node* view = ads->view().root();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), nullptr) << "the view survives scene loads among the persistent objects";
    auto* countdown = view->find("Panel/Countdown")->get<Text>();
    EXPECT_EQ(countdown->text, "Reward in 5");
    EXPECT_EQ(view->find("Panel/Title")->get<Text>()->text, "Tidy Up");

    tap({100, 100});
    tap({540, 960});
    EXPECT_EQ(gamePresses, 0);
    // A full 300 steps; the four frames spent on the taps above only add to them.
    engine.step(5 * 60);
    EXPECT_EQ(countdown->text, "Reward earned! Close to collect it");

    // Read the position before the tap. Once the ad has closed its nodes are gone, and neither
    // view nor countdown may be used.
    Vec2 close = view->find("Panel/CloseBtn")->worldBounds().center();
    tap(close);
    EXPECT_TRUE(outcomes.empty()) << "the reward is reported in the frame after the close";
    engine.step();
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(ads->view().root());
    EXPECT_FALSE(engine.scenes().findByName("HouseAd", true)) << "the view is gone once the ad closed";
    // The same point as the first tap, now counted: it was the ad that kept the press from the
    // button.
    tap({100, 100});
    EXPECT_EQ(gamePresses, 1);
}
