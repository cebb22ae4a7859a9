/*
 * Plays the TransitionEffect through its stages, from the loading curtain and skip button to the
 * result panel and modal panels, and checks them at chosen moments. Most tests trigger a stage
 * with EffectType, step simulated time at 60 frames a second, and then compare scales, alphas,
 * positions, sounds and design events with the expected timeline. Sounds are drained by
 * takeSounds, so tests call it to discard earlier ones before a stretch they want to measure.
 * Game-over state, the IsGameStart flag and the asset sources shape the outcome, so tests set them
 * before the call that reads them. The scoring of mini-game rounds is checked separately, without
 * the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <unistd.h>

#include "app/GlobalValues.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/Files.h"
#include "platform/resources/Assets.h"
#include "platform/resources/FolderAssetSource.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "TransitionFixture.h"

using engine::Node;

namespace {

class TransitionResultTest : public TransitionFixture {
protected:
    Node* curtain() const { return te->curtain().Curtain.get(); }
    Node* result() const { return te->result().ResultPnl.get(); }
    // Counts the star sounds since the last drain. Taking the sounds empties the list, so other
    // sounds heard in the same stretch are dropped and a second call in the same frame gives 0.
    int starSounds() {
        int n = 0;
        for (auto& s : takeSounds()) n += s == "StarSource";
        return n;
    }
};

}  // namespace

TEST_F(TransitionResultTest, TheCanvasTemplateWiresEveryPart) {
    ASSERT_NE(te, nullptr);
    EXPECT_EQ(te, canvas->get<TransitionEffect>());
    EXPECT_FALSE(TransitionEffect::IsGameStart);
    EXPECT_EQ(te->loadedScene, 3);
    ASSERT_TRUE(curtain() && result() && te->result().Banner);
    EXPECT_TRUE(te->curtain().LoadingBar && te->curtain().LoadingBar->node().isChildOf(curtain()));
    EXPECT_TRUE(te->result().CompletionPnl && te->result().CompletionPnl->isChildOf(result()));
    // A loss shows the face at index 5, so the list needs at least six entries.
    ASSERT_GE(te->result().emojiImages.size(), 6u);
    for (auto& face : te->result().emojiImages) EXPECT_TRUE(face);
    EXPECT_FALSE(te->result().appreciationText.empty());
    EXPECT_TRUE(te->result().GoldStar && te->result().GrayStar);
    // Entry 0 is where the skip button rests when shown and entry 1 is where it is parked; the
    // skip test below relies on this order.
    ASSERT_EQ(te->skip().SkinBt_InOut.size(), 2u);
    EXPECT_TRUE(te->skip().SkinBt_InOut[0] && te->skip().SkinBt_InOut[1] && te->skip().SkipBtn);
    EXPECT_EQ(te->result().Stars->childCount(), 3u);
    EXPECT_EQ(te->rating().rateStars->childCount(), 5u);
    ASSERT_TRUE(te->result().LevelObj && te->result().LevelObj->child(0) && te->result().LevelObj->child(0)->get<engine::Text>());
    for (Node* n : {te->result().emoji.get(), te->result().emojiPos.get(), te->result().LevelPos.get(), te->result().HomeBtn.get(), te->result().NextBtn.get(),
                    te->result().RewardBtn.get()})
        EXPECT_TRUE(n && n->isChildOf(result()));
    EXPECT_TRUE(te->result().EmojiCanvas && te->result().greetingText);
    // Each modal panel sits on a full-screen dimmer image.
    for (Node* panel : {te->timer().GameOverPnl.get(), te->rating().RateUSPnl.get()}) {
        // openPanel and closepanel fade the panel's parent, so the parent has to carry an Image
        // and cover the whole canvas.
        ASSERT_TRUE(panel && panel->parent());
        EXPECT_TRUE(panel->parent()->get<engine::Image>());
        EXPECT_EQ(panel->parent()->size(), engine::Vec2(1080, 1920));
    }
}

TEST_F(TransitionResultTest, OnStartShowsTheCurtainUpToOneSecondAndReportsTheScene) {
    loadScene("Plimsy");
    // The length of the curtain varies with the random seed, so several seeds are tried to cover
    // the range.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::seed(seed);
        te->EffectType("OnStart");
        EXPECT_TRUE(curtain()->activeSelf());
        EXPECT_EQ(te->curtain().LoadingBar->fillAmount, 0);
        int frame = 0;
        float lastFill = 0;
        // The limit of 120 frames ends the loop if the curtain never closes; the upper bound below
        // then fails instead of the test hanging.
        while (curtain()->activeSelf() && frame < 120) {
            frames(1);
            ++frame;
            EXPECT_GE(te->curtain().LoadingBar->fillAmount, lastFill);
            lastFill = te->curtain().LoadingBar->fillAmount;
        }
        // 36 frames are 0.6 s and 61 are one frame over a second, which are the shortest and
        // longest curtain allowed.
        EXPECT_GE(frame, 36) << "seed " << seed;
        EXPECT_LE(frame, 61) << "seed " << seed;
        // The last value was read on the frame the curtain closed, so the bar must be full by then
        // and not stop short.
        EXPECT_FLOAT_EQ(lastFill, 1);
    }
    auto events = designTails();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), ":GameSceneLoaded:Plimsy");
}

TEST_F(TransitionResultTest, TheSkipButtonSlidesInAndOutEveryTenToNineteenWholeSeconds) {
    for (uint64_t seed : {3u, 11u, 29u}) {
        loadScene("Plimsy");
        engine::Random::seed(seed);
        te->EffectType("OnStart");
        Node* skip = te->skip().SkipBtn.get();
        const engine::Vec3 parked = te->skip().SkinBt_InOut[1]->position(), shown = te->skip().SkinBt_InOut[0]->position();
        EXPECT_TRUE(skip->activeSelf());
        EXPECT_EQ(skip->position(), parked);

        // The times at which the button leaves where it rests.
        std::vector<double> moves;
        engine::Vec3 last = skip->position();
        bool moving = false;
        // One simulated minute. With gaps of at most 19 s, three departures come by 57 s, so the
        // minimum of three below is met for any seed.
        for (int frame = 1; frame <= 60 * 60; ++frame) {
            frames(1);
            bool nowMoving = skip->position() != last;
            // Only the change from resting to moving counts, so a slide over many frames gives one
            // entry, whether it goes in or out. One frame is subtracted because the motion is
            // first seen after the frame that made it.
            if (nowMoving && !moving) moves.push_back(frame / 60.0 - 1 / 60.0);
            moving = nowMoving;
            last = skip->position();
        }
        ASSERT_GE(moves.size(), 3u) << "seed " << seed;
        double previous = 0;
        for (double t : moves) {
            double gap = t - previous;
            // Gaps run from departure to departure, the first from the start. The slack of 0.02 is
            // a little over one frame (1/60 is about 0.017), and 0.05 is three frames.
            EXPECT_GE(gap, 10 - 0.02) << "seed " << seed;
            EXPECT_LE(gap, 19 + 0.05) << "seed " << seed;
            EXPECT_NEAR(gap, std::round(gap), 0.05) << "whole seconds, seed " << seed;
            previous = t;
        }
        // Leaving parks it for good.
        te->GoHome();
        frames(1);
        EXPECT_FALSE(skip->activeSelf());
        EXPECT_EQ(skip->position(), parked);
        (void)shown;
        // Longer than two of the longest gaps (2 x 19 = 38 s), so a timer still running would have
        // moved the button by now.
        seconds(40);
        EXPECT_EQ(skip->position(), parked);
    }
}

TEST_F(TransitionResultTest, AWinStagesBannerPictureStarsAndTheHomeButton) {
    // A level picture in a resource root of its own.
    auto sources = engine::Assets::sources();
    // The process id keeps test processes running at the same time out of each other's folder.
    auto pictures = std::filesystem::temp_directory_path() / ("tidy-level-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pictures / "resources" / "Level Images");
    // Borrows the bytes of an existing face, since any picture the loader can decode will do; what
    // matters is the path it is found under.
    auto face = engine::Assets::readBytes(engine::Resources::locate("Faces/2", {".pix"}));
    ASSERT_TRUE(face && engine::Files::writeBytes((pictures / "resources" / "Level Images" / "7.pix").string(), *face));
    auto withPictures = sources;
    // Placed first so that this root is searched before the usual ones, which stay available for
    // everything else the result needs. The old list is put back at the end, before the folder is
    // deleted.
    withPictures.insert(withPictures.begin(), std::make_shared<engine::FolderAssetSource>(pictures.string()));
    engine::Assets::setSources(withPictures);

    te->setLevelIcon(7);
    te->EffectType("OnStart");
    // Outlasts the longest curtain of 61 frames, so the result starts with the curtain gone.
    seconds(1.1f);
    takeSounds();
    te->EffectType("OnComplete");
    EXPECT_EQ(GlobalValues::ShowRatePnl, 1);
    EXPECT_TRUE(result()->activeSelf());
    EXPECT_FALSE(te->skip().SkipBtn->activeSelf());
    EXPECT_FALSE(te->result().NextBtn->activeSelf());
    EXPECT_EQ(text("Headline"), "Level Complete");
    const std::string greeting = te->result().greetingText->text;
    // The greeting is one of several, so the test accepts any entry of the list.
    EXPECT_NE(std::find(te->result().appreciationText.begin(), te->result().appreciationText.end(), greeting), te->result().appreciationText.end());
    ASSERT_TRUE(sprite(te->result().emoji.get()));
    EXPECT_EQ(sprite(te->result().emoji.get())->path, "Level Images/7");
    for (const char* n : {"LevelObj", "Card", "HomeBtn", "RewardBtn", "Star0", "Star1", "Star2"}) EXPECT_EQ(scale(n), 0) << n;
    EXPECT_EQ(te->result().greetingText->node().parent(), &te->result().EmojiCanvas->node()) << "the greeting fades in with the picture";

    // The dimmer darkens to half over the first second; then the banner pops with its card and flies up.
    seconds(0.5f);
    // The dimmer goes from 0 to 0.5 in one second, so half a second gives 0.25; the tolerance
    // allows for a frame of drift.
    EXPECT_NEAR(dimmerAlpha(te->result().CompletionPnl.get()), 0.25f, 0.02f);
    seconds(0.5f);
    EXPECT_NEAR(dimmerAlpha(te->result().CompletionPnl.get()), 0.5f, 1e-4f);
    EXPECT_EQ(scale("LevelObj"), 0);
    EXPECT_EQ(scale("Card"), 0);
    seconds(0.35f);  // t = 1.35: the first pop toward 1.1 is under way
    EXPECT_GT(scale("LevelObj"), 0.3f);
    EXPECT_GT(scale("Card"), 0.3f);
    seconds(1.25f);  // t = 2.6: the second scale tween has taken over and settled the banner at 1
    EXPECT_NEAR(scale("LevelObj"), 1, 0.01f);
    EXPECT_FLOAT_EQ(scale("Card"), 1);
    EXPECT_NEAR(te->result().LevelObj->position().y, te->result().LevelPos->position().y, 0.01f);

    // Stars pop one by one at 2.25, 2.75 and 3.25 s, each with the star sound.
    seconds(1.5f);                 // let the first sequence end
    te->EffectType("OnComplete");  // and time a fresh one precisely
    // Drops the star sounds of the first run, which would otherwise be counted in the first frame
    // of this one.
    takeSounds();
    std::vector<double> starts;
    // A negative value means the button has not appeared yet; only the first frame with a scale
    // other than zero is kept.
    double homeFrom = -1;
    for (int frame = 1; frame <= 4 * 60; ++frame) {
        frames(1);
        // Adds one entry per sound, so two stars popping in the same frame would show up as two
        // equal times.
        for (int s = starSounds(); s > 0; --s) starts.push_back(frame / 60.0);
        if (homeFrom < 0 && scale("HomeBtn") != 0) homeFrom = frame / 60.0;
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0], 2.25, 0.04);
    EXPECT_NEAR(starts[1], 2.75, 0.04);
    EXPECT_NEAR(starts[2], 3.25, 0.04);
    // The home button starts between the first and second star and does not wait for the stars to
    // finish.
    EXPECT_NEAR(homeFrom, 2.5, 0.04);
    for (const char* n : {"Star0", "Star1", "Star2", "HomeBtn"}) EXPECT_FLOAT_EQ(scale(n), 1) << n;
    for (auto& star : te->result().Stars->children()) EXPECT_EQ(sprite(star.get()), te->result().GoldStar);
    // The reward button keeps the zero scale it was given at the start, so it stays invisible
    // throughout a plain win.
    EXPECT_EQ(scale("RewardBtn"), 0);
    EXPECT_FALSE(te->result().NextBtn->activeSelf());
    EXPECT_FLOAT_EQ(te->result().EmojiCanvas->alpha, 1);
    EXPECT_EQ(te->result().emoji->position(), te->result().emojiPos->position());

    engine::Assets::setSources(sources);
    std::filesystem::remove_all(pictures);
}

TEST_F(TransitionResultTest, ALossShowsTheSadFaceAndGreyStars) {
    // The flag must be set before OnComplete, which reads it to choose the headline, face and
    // stars.
    te->timer().isGameOver = true;
    te->EffectType("OnComplete");
    EXPECT_EQ(text("Headline"), "Level Failed");
    EXPECT_EQ(te->result().greetingText->text, "Almost There");
    EXPECT_EQ(sprite(te->result().emoji.get()), te->result().emojiImages[5]);
    // Still before the first star pops at 2.25 s, so the grey sprites have to be in place while
    // the stars are at scale zero.
    seconds(1.8f);
    for (auto& star : te->result().Stars->children()) EXPECT_EQ(sprite(star.get()), te->result().GrayStar);
    seconds(2);
    EXPECT_FLOAT_EQ(scale("Star2"), 1);
    EXPECT_FLOAT_EQ(scale("HomeBtn"), 1);
}

TEST_F(TransitionResultTest, OtherCasesDoNothing) {
    // Stage names must match exactly, including case; an unknown or empty one leaves the panels
    // and the rating counter untouched.
    for (const char* c : {"", "onstart", "OnFinish"}) te->EffectType(c);
    frames(1);
    EXPECT_FALSE(curtain()->activeSelf());
    EXPECT_FALSE(result()->activeSelf());
    EXPECT_EQ(GlobalValues::ShowRatePnl, 0);
}

TEST_F(TransitionResultTest, ModalPanelsFadeTheDimmerAndPausePlayUntilClosed) {
    Node* panel = te->timer().GameOverPnl.get();
    Node* dimmer = panel->parent();
    // Play has to be running first, or the pause on opening and the return on closing could not be
    // told apart from the flag's starting value.
    TransitionEffect::IsGameStart = true;
    te->openPanel(panel, {});
    EXPECT_FALSE(TransitionEffect::IsGameStart);
    EXPECT_TRUE(panel->activeInHierarchy());
    seconds(0.5f);
    // Opening fades to 0.75 in one second, so the halfway point is 0.375.
    EXPECT_NEAR(dimmerAlpha(dimmer), 0.375f, 0.02f);
    seconds(0.6f);
    EXPECT_NEAR(dimmerAlpha(dimmer), 0.75f, 1e-4f);
    EXPECT_EQ(dimmer->get<engine::Image>()->color.r, 0);

    te->closepanel(panel);
    // Closing takes half a second, twice as fast as opening, so 0.375 is reached after 0.25 s.
    // Play stays paused and the dimmer active until the fade ends.
    seconds(0.25f);
    EXPECT_NEAR(dimmerAlpha(dimmer), 0.375f, 0.02f);
    EXPECT_FALSE(TransitionEffect::IsGameStart);
    EXPECT_TRUE(dimmer->activeSelf());
    seconds(0.3f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(dimmer->activeSelf());
    EXPECT_TRUE(TransitionEffect::IsGameStart);
    // One click for opening and one for closing.
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"clickSource", "clickSource"}));
}

TEST_F(TransitionResultTest, GoHomeClosesTheOpenPanelAndResetsWithoutAnEvent) {
    loadScene("Plimsy");
    te->EffectType("OnStart");
    seconds(1.2f);
    te->openPanel(te->timer().GameOverPnl.get(), {});
    te->EffectType("OnComplete");
    seconds(1.2f);
    takeSounds();
    size_t eventsBefore = designTails().size();
    // Set by hand so that the checks after GoHome show a real reset of the timer state.
    te->timer().IsTimerActive = true;
    te->timer().isGameOver = true;

    te->GoHome();
    frames(1);
    EXPECT_EQ(engine.scenes().activeName(), "Home");
    EXPECT_EQ(designTails().size(), eventsBefore);
    EXPECT_FALSE(te->timer().isGameOver);
    EXPECT_FALSE(te->timer().IsTimerActive);
    EXPECT_FALSE(result()->activeSelf());
    EXPECT_FALSE(curtain()->activeSelf());
    auto sounds = takeSounds();
    EXPECT_EQ(sounds.front(), "clickSource");  // the click, then the closing panel's sound
    // Leaving closes the open panel with its usual half-second fade, so its dimmer goes away only
    // after this wait.
    seconds(0.6f);
    EXPECT_FALSE(te->timer().GameOverPnl->parent()->activeSelf());

    // Pending steps still run on the hidden panel; the next result starts from zero.
    seconds(3);
    te->EffectType("OnComplete");
    for (const char* n : {"LevelObj", "HomeBtn", "Star0", "Star1", "Star2"}) EXPECT_EQ(scale(n), 0) << n;
    EXPECT_EQ(te->result().EmojiCanvas->alpha, 0);
}

TEST_F(TransitionResultTest, LoadNextReportsAndLoadsTheLevelScene) {
    te->LoadNext();
    frames(1);
    EXPECT_EQ(engine.scenes().activeName(), "Plimsy");
    // Compares the whole list, so exactly one event is sent. Its text differs from the
    // ":GameSceneLoaded:" event that OnStart reports.
    EXPECT_EQ(designTails(), std::vector<std::string>{":GameScene: Plimsy"});
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"clickSource"});
}

TEST_F(TransitionResultTest, AMissingLevelPictureLeavesItEmptyAndTheSequenceGoesOn) {
    // A missing picture is expected here, so the log is muted while it is looked up.
    engine::Log::setQuiet(true);
    te->setLevelIcon(999);
    te->EffectType("OnComplete");
    engine::Log::setQuiet(false);
    EXPECT_FALSE(sprite(te->result().emoji.get()));
    EXPECT_EQ(te->result().emoji->get<engine::Image>()->color.a, 0);  // no bare white square
    seconds(4);
    EXPECT_FLOAT_EQ(scale("HomeBtn"), 1);

    te->timer().isGameOver = true;  // the next result has a picture again
    te->EffectType("OnComplete");
    EXPECT_EQ(te->result().emoji->get<engine::Image>()->color.a, 1);
}

// The skip offer pays for the next tidy level: a mini-game (any scene but the tidy-level one) makes none.
TEST_F(TransitionResultTest, OutsideTheTidyLevelSceneNoSkipOfferShows) {
    loadScene("Home");
    te->EffectType("OnStart");
    const engine::Vec3 parked = te->skip().SkinBt_InOut[1]->position();
    // In the tidy-level scene the button would leave its parked place within 19 s, so 45 s of
    // checks every 5 s would catch an offer.
    for (int s = 0; s < 45; s += 5) {
        seconds(5);
        EXPECT_FALSE(te->skip().SkipBtn->activeInHierarchy()) << s;
        EXPECT_EQ(te->skip().SkipBtn->position(), parked) << s;
    }
}

// scoredRound works from its two arguments alone, so this test needs no fixture.
TEST(MiniGameResultScore, ANewBestEarnsThreeStarsHalfTheBestTwoLessOneAndNothingNone) {
    struct Case { int score, bestBefore; bool newBest; int best, stars; };
    // A score above the old best earns three stars. Otherwise half the best is the line: 2500 of
    // 5000 earns two, 2499 earns one. Equalling the best is no new best and earns two, and a score
    // of 0 earns none, even when the best is also 0.
    for (const Case& c : {Case{3536, 1200, true, 3536, 3}, Case{2500, 5000, false, 5000, 2},
                          Case{2499, 5000, false, 5000, 1}, Case{5000, 5000, false, 5000, 2}, Case{0, 0, false, 0, 0},
                          Case{0, 5000, false, 5000, 0}, Case{1, 5000, false, 5000, 1}, Case{1, 0, true, 1, 3}}) {
        const MiniGameResult r = MiniGameResult::scoredRound(c.score, c.bestBefore);
        EXPECT_TRUE(r.scored);
        EXPECT_EQ(r.playOn, MiniGameResult::PlayOn::PlayAgain);
        EXPECT_EQ(r.newBest, c.newBest) << c.score << " over " << c.bestBefore;
        EXPECT_EQ(r.best, c.best) << c.score << " over " << c.bestBefore;
        EXPECT_EQ(r.stars, c.stars) << c.score << " over " << c.bestBefore;
    }
}

TEST_F(TransitionResultTest, AMiniGameResultShowsItsOwnPictureScoreStarsAndTheWayToPlayOn) {
    loadScene("Home");  // standing in for a mini-game's scene
    const engine::Sprite board = engine::makeSprite("board", 4, 2, std::vector<uint8_t>(4 * 2 * 4, 200));
    struct Case { MiniGameResult result; const char *headline, *greeting, *label; int gold; };
    // Left unscored, with only a picture: it counts as a plain win with three gold stars, and its
    // way on is "Next" instead of "Play again".
    MiniGameResult next;
    next.picture = board;
    MiniGameResult scored = MiniGameResult::scoredRound(2499, 5000);
    scored.picture = board;
    MiniGameResult nothing = MiniGameResult::scoredRound(0, 0);
    nothing.picture = board;
    // A null greeting means the text is not checked for that case. 2499 of 5000 is just under
    // half, hence one gold star, and the score is printed with a thousands separator.
    for (const Case& c : {Case{next, "Level Complete", nullptr, "Next", 3},
                          Case{scored, "Round Over", "Score 2,499    Best 5,000", "Play again", 1},
                          Case{nothing, "Round Over", "Score 0    Best 0", "Play again", 0}}) {
        SCOPED_TRACE(c.label);
        te->timer().isGameOver = true;  // a loss left over does not colour a mini-game's win
        te->showMiniGameResult(c.result);
        EXPECT_FALSE(te->timer().isGameOver);
        EXPECT_EQ(text("Headline"), c.headline);
        if (c.greeting) EXPECT_EQ(te->result().greetingText->text, c.greeting);
        EXPECT_EQ(sprite(te->result().emoji.get()), board);
        EXPECT_TRUE(te->result().emoji->get<engine::Image>()->preserveAspect);
        EXPECT_EQ(te->result().PlayOnLabel->text, c.label);
        // Long enough for the last star, which starts at 3.25 s, and for both buttons to reach
        // full size.
        seconds(4);
        int gold = 0;
        for (auto& star : te->result().Stars->children()) gold += sprite(star.get()) == te->result().GoldStar;
        EXPECT_EQ(gold, c.gold);
        EXPECT_FLOAT_EQ(scale("PlayOnBtn"), 1);
        EXPECT_FLOAT_EQ(scale("HomeBtn"), 1);
        EXPECT_LT(te->result().HomeBtn->position().x, te->result().PlayOnBtn->position().x) << "side by side, Home first";
    }

    // The way on loads the mini-game's scene afresh; the tidy result that follows has Home alone.
    takeSounds();
    te->PlayOn();
    frames(1);
    EXPECT_EQ(engine.scenes().activeName(), "Home");
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"clickSource"});
    EXPECT_FALSE(result()->activeSelf());
    loadScene("Plimsy");
    // The same panel is used again, so the tidy result has to undo what the mini-game set: the
    // play-on button goes, the picture no longer keeps its aspect, and Home returns to the centre.
    te->EffectType("OnComplete");
    EXPECT_FALSE(te->result().PlayOnBtn->activeSelf());
    EXPECT_FALSE(te->result().emoji->get<engine::Image>()->preserveAspect);
    EXPECT_EQ(te->result().HomeBtn->anchoredPosition().x, 0);
}
