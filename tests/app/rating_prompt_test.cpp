/*
 * Follows the rating prompt from the results that earn it to the player's choice and its saved
 * trace. ShowRatePnl counts results: at 2 the next start opens the prompt after a second, and
 * opening moves the count to 3. RateUS saves 1 in IsRated and runs the review, with the store page
 * to fall back on, while RateLater adds 3 and sometimes opens a mail. Both close the prompt and
 * let play go on as the timer says. Tests build up the count with playOnce, so the order of starts
 * and results matters.
 */
#include <gtest/gtest.h>

#include "TransitionFixture.h"
#include "app/BackKey.h"
#include "app/GlobalValues.h"
#include "app/SaveKeys.h"
#include "platform/core/Log.h"
#include "platform/services/ConfiguredPackages.h"
#include "platform/services/RecordingReview.h"
#include "platform/store/Prefs.h"

using engine::Prefs;

namespace {

class RatingPromptTest : public TransitionFixture {
protected:
    // One play-scene visit: the start, then a result.
    void playOnce() {
        loadScene("Plimsy");
        te->EffectType("OnStart");
        // Longer than the prompt's one-second delay, so a prompt due in this visit would already
        // have opened.
        seconds(1.2f);
        te->EffectType("OnComplete");
        seconds(0.2f);
        te->GoHome();
        frames(1);
    }
    bool promptOpen() const { return te->rating().RateUSPnl->activeInHierarchy(); }
    void openPrompt() {
        playOnce();
        playOnce();
        loadScene("Plimsy");
        te->EffectType("OnStart");
        seconds(1.05f);
        // ASSERT leaves only this helper; a test that called it runs on after a failure.
        ASSERT_TRUE(promptOpen());
    }

    const std::string webPage = "https://play.google.com/store/apps/details?id=com.tidystudio.tidyup";
};

}  // namespace

TEST_F(RatingPromptTest, OpensOneSecondAfterTheFirstStartThatFollowsTheSecondResult) {
    playOnce();
    playOnce();
    EXPECT_FALSE(promptOpen());
    EXPECT_EQ(GlobalValues::ShowRatePnl, 2);

    loadScene("Plimsy");
    te->EffectType("OnStart");
    // Play is set live by hand, so that the later check shows the opening prompt stopping it.
    TransitionEffect::IsGameStart = true;
    // 0.95 s and then 0.1 s more stand on either side of the one-second delay.
    seconds(0.95f);
    EXPECT_FALSE(promptOpen());
    seconds(0.1f);
    EXPECT_TRUE(promptOpen());
    EXPECT_FALSE(TransitionEffect::IsGameStart);
    EXPECT_EQ(GlobalValues::ShowRatePnl, 3);

    // Its stars turn gold one after another from 1.5 s on, and settle at their size.
    for (auto& star : te->rating().rateStars->children()) EXPECT_NE(sprite(star.get()), te->result().GoldStar);
    seconds(3);
    for (auto& star : te->rating().rateStars->children()) {
        EXPECT_EQ(sprite(star.get()), te->result().GoldStar);
        EXPECT_FLOAT_EQ(star->localScale().x, 1);
    }

    // Once per process.
    te->RateLater();
    seconds(1);
    playOnce();
    loadScene("Plimsy");
    te->EffectType("OnStart");
    seconds(2);
    EXPECT_FALSE(promptOpen());
}

TEST_F(RatingPromptTest, AThirdResultBeforeTheNextStartMeansNoPromptThisProcess) {
    playOnce();
    playOnce();
    te->EffectType("OnComplete");  // a third result with no start in between
    loadScene("Plimsy");
    te->EffectType("OnStart");
    seconds(2);
    EXPECT_FALSE(promptOpen());
}

TEST_F(RatingPromptTest, ARatedPlayerIsNeverAsked) {
    Prefs::setInt(SaveKeys::IsRated, 1);
    playOnce();
    playOnce();
    loadScene("Plimsy");
    te->EffectType("OnStart");
    seconds(2);
    EXPECT_FALSE(promptOpen());
    // The count is still 2, which would have opened the prompt, so it was the saved rating that
    // held it back.
    EXPECT_EQ(GlobalValues::ShowRatePnl, 2);
}

TEST_F(RatingPromptTest, RateUsRunsTheReviewAndFallsBackToTheStorePage) {
    auto* review = engine.find<engine::RecordingReview>();
    struct Case {
        // A failure at either step, asking for the review or launching it, must lead to the store
        // page.
        engine::ReviewError request, launch;
        bool storeOpened;
    } cases[] = {
        {engine::ReviewError::None, engine::ReviewError::None, false},
        {engine::ReviewError::Unavailable, engine::ReviewError::None, true},
        {engine::ReviewError::None, engine::ReviewError::InvalidHandle, true},
    };
    for (const Case& c : cases) {
        // Both errors are set for each row, because the service keeps those of the row before.
        review->setRequestError(c.request);
        review->setLaunchError(c.launch);
        // Opened addresses pile up over the rows, so each row checks by how many the list grew.
        size_t urls = urlsOpened().size();
        // After the choice play takes up the timer's state. With no timer active it would stay
        // stopped, as the test of later choices shows.
        te->timer().IsTimerActive = true;
        te->RateUS();
        // The player counts as rated even when the review failed and the store page opened
        // instead.
        EXPECT_EQ(Prefs::getInt(SaveKeys::IsRated, 0), 1);
        EXPECT_TRUE(TransitionEffect::IsGameStart);  // play goes on as the timer says
        seconds(1);
        auto opened = urlsOpened();
        ASSERT_EQ(opened.size(), urls + (c.storeOpened ? 1 : 0));
        if (c.storeOpened) EXPECT_EQ(opened.back(), webPage);
    }
}

TEST_F(RatingPromptTest, TheStoreLinkUsesTheStoreAppWhenItIsInstalled) {
    auto* packages = engine.find<engine::ConfiguredPackages>();
    EXPECT_EQ(te->getRate(), webPage);
    packages->setPackages({"com.example.other", "com.google.market"});
    EXPECT_EQ(te->getRate(), "market://details?id=com.tidystudio.tidyup");
    // The new list replaces the old one, so the package found a moment ago is now absent.
    packages->setPackages({"com.android.vending"});
    EXPECT_TRUE(te->checkPackageAppIsPresent("com.android.vending"));
    EXPECT_FALSE(te->checkPackageAppIsPresent("com.google.market"));

    // A failing lookup counts as "not installed": the error is logged and the web page is used.
    packages->setFailure("package manager gone");
    engine::Log::Capture log;
    engine::Log::setQuiet(true);
    EXPECT_FALSE(te->checkPackageAppIsPresent("com.android.vending"));
    EXPECT_EQ(te->getRate(), webPage);
    // Quiet is a global setting, so it is turned back for the tests that follow.
    engine::Log::setQuiet(false);
    EXPECT_TRUE(log.contains("Exception catch : package manager gone"));
}

TEST_F(RatingPromptTest, LaterOpensTheFeedbackMailOnTheFirstAndEveryThirdChoice) {
    const std::string mail =
        "mailto:feedback@example.com?subject=%20Tidy%20Up%20User%20Feedback%20For%20Google%20Play%20Store"
        "&body=Share%20Your%20Feedback%20or%20Idea%27s%20To%20Improve%20Your%20Experience%20or%20Find%20a%20"
        "Different%20Game%20That%20You%20Might%20Enjoy%20More.";
    std::vector<int> ratedAfter;
    std::vector<size_t> mailsAfter;
    for (int choice = 1; choice <= 4; ++choice) {
        // The saved value before the four choices is 0, 3, 6 and 9. A mail opens at 0 and again at
        // 9, so the second and third choices open none.
        te->RateLater();
        ratedAfter.push_back(Prefs::getInt(SaveKeys::IsRated, 0));
        mailsAfter.push_back(urlsOpened().size());
    }
    EXPECT_EQ(ratedAfter, (std::vector<int>{3, 6, 9, 12}));
    EXPECT_EQ(mailsAfter, (std::vector<size_t>{1, 1, 1, 2}));
    EXPECT_EQ(urlsOpened(), (std::vector<std::string>{mail, mail}));
    EXPECT_FALSE(TransitionEffect::IsGameStart);  // no timer in this scene
}

TEST_F(RatingPromptTest, ClosingThePromptFadesItAway) {
    openPrompt();
    te->RateLater();
    seconds(0.6f);
    EXPECT_FALSE(promptOpen());
    // The panel's parent has to go off too, or it would stay over the scene with nothing in it.
    EXPECT_FALSE(te->rating().RateUSPnl->parent()->activeSelf());
}

// With the prompt open the back key puts it away, counting no "later" and opening nothing, and the
// scene stays; with nothing open the scene's back runs.
TEST_F(RatingPromptTest, TheBackKeyPutsThePromptAwayBeforeTheSceneLeaves) {
    openPrompt();
    const size_t urlsBefore = urlsOpened().size();
    // One full key press. The frame after KeyDown lets an open prompt take the key before
    // sceneBack asks whether the scene should leave, and KeyUp ends the press so that the next
    // call counts as a new one.
    auto backKeyFrame = [&] {
        engine.input().push({engine::InputEvent::Type::KeyDown, {}, 0, engine::Key::Escape});
        frames(1);
        bool leaves = BackKey::sceneBack();
        engine.input().push({engine::InputEvent::Type::KeyUp, {}, 0, engine::Key::Escape});
        frames(1);
        return leaves;
    };
    EXPECT_FALSE(backKeyFrame());
    seconds(1.2f);
    EXPECT_FALSE(promptOpen());
    // A "later" choice would have made this 3.
    EXPECT_EQ(Prefs::getInt(SaveKeys::IsRated, 0), 0);
    EXPECT_EQ(urlsOpened().size(), urlsBefore);
    EXPECT_TRUE(backKeyFrame());
}
