/*
 * Drives the real odd-one-out scene through the fixture and checks grid sizes, clock, taps, hints,
 * bonuses, best score and time-outs. Each test starts on a freshly loaded scene whose clock stands
 * still until play(). Instead of playing up to a state, many tests write the game's public fields,
 * then call one of its steps or rebuild the grid, and let frames pass so that delayed steps land.
 * currLevel is the number of the grid being played, so the score is one less until that grid is
 * cleared. The fixture's fixed seed makes the loops that wait for a certain kind of grid
 * repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "OddOneOutFixture.h"
#include "minigames/oddoneout/OddCell.h"
#include "platform/core/Log.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/AdsService.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

// A screen whose every read area is a picture named by its turn, "picture 1", "picture 2", ...
class NumberedScreen : public ScreenCapture {
public:
    // Answers within the call itself and reports failure, so a caller waiting for the result is
    // not left hanging. An empty callback is skipped, because calling one would throw.
    void captureToFile(std::string, Written written) override {
        if (written) written(false);
    }
    // The counter goes up before it is used, so the first read is "picture 1". Area reads go
    // through here too and share the count, which lets a test tell from a sprite's path which read
    // produced it.
    Sprite readScreen() override { return makeSprite("picture " + std::to_string(++reads_), 1, 1, {0, 0, 0, 255}); }
    Sprite readCanvasArea(Rect, int) override { return readScreen(); }
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    std::vector<uint8_t> encodePng(const Sprite&) override { return {}; }
    bool writePng(const Sprite&, const std::string&) override { return false; }

private:
    int reads_ = 0;
};

class OddOneOutTest : public OddOneOutFixture {
protected:
    // Counts the tags on the cells really standing in the grid, not the game's own totalOddCount,
    // so the two can be checked against each other. Each comparison adds 0 or 1.
    int oddCells() {
        int n = 0;
        for (auto& c : grid()->children()) n += c->compareTag("Odd");
        return n;
    }
    // Runs the clock down to zero from wherever it is.
    void runOut() {
        // The cap of 200 one-second steps ends the loop even if the clock is not running, for
        // instance before play(). The two frames afterwards give the game time to react to the
        // zero.
        for (int i = 0; i < 200 && game->TimeCount > 0; ++i) seconds(1);
        frames(2);
    }
    // Sets what the next WatchAd() meets, so call it first: the first two flags say which kinds of
    // ad are available, the last whether watching one earns the reward.
    void setAds(bool video, bool interstitial, bool reward) {
        auto* ads = engine.find<AdsService>();
        ads->setAvailability({video, interstitial});
        ads->setScriptedReward(reward);
    }
};

}  // namespace

TEST_F(OddOneOutTest, FirstGridIsFourByFourWithOneOddCellAndAFullMinute) {
    EXPECT_EQ(grid()->childCount(), 16u);
    EXPECT_EQ(oddCells(), 1);
    auto* layout = grid()->get<GridLayoutGroup>();
    EXPECT_EQ(layout->constraintCount, 4);
    // Cells shrink by 10 for each column: 200 - 10 * 4 = 160 here, and 80 on a grid of twelve
    // columns.
    EXPECT_EQ(layout->cellSize, (Vec2{160, 160}));
    EXPECT_EQ(text("TimeCountText"), "01:00");
    EXPECT_EQ(text("LevelText"), "Score : 00");
    EXPECT_EQ(text("Found"), ":0/1");
    EXPECT_TRUE(active("TapPanel"));
    EXPECT_FALSE(active("TutorialPanel"));
}

TEST_F(OddOneOutTest, GridSizeAndOddCountFollowTheGridsCleared) {
    struct Row { int from, to, columns, odd; };
    // Both ends of a row's range are included, so the loop tries the first and last grid of each
    // step, where an off-by-one would show.
    const Row table[] = {{1, 4, 4, 1},    {5, 9, 5, 1},    {10, 14, 6, 2},  {15, 19, 7, 2},  {20, 24, 8, 3},
                         {25, 29, 9, 3},  {30, 34, 10, 4}, {35, 39, 11, 4}, {40, 44, 12, 4}};
    auto* layout = grid()->get<GridLayoutGroup>();
    for (const Row& row : table)
        for (int level = row.from; level <= row.to; ++level) {
            game->currLevel = level;
            // This call has to come first: no grid is rebuilt in the loop, so the odd count and
            // cell size read below are the ones GetColomnCount() itself sets for the level.
            EXPECT_EQ(game->GetColomnCount(), row.columns) << "grid " << level;
            EXPECT_EQ(game->totalOddCount, row.odd) << "grid " << level;
            EXPECT_EQ(layout->cellSize.x, 200 - 10 * row.columns) << "grid " << level;
        }
    std::vector<int> seen;
    // Past grid 44 the width is drawn at random from 8 to 11 columns, so single values can't be
    // foretold. The 155 draws are held to that range, and each width must turn up at least once.
    for (int level = 45; level < 200; ++level) {
        game->currLevel = level;
        int columns = game->GetColomnCount();
        EXPECT_GE(columns, 8);
        EXPECT_LE(columns, 11);
        EXPECT_EQ(game->totalOddCount, 4);
        seen.push_back(columns);
    }
    for (int c = 8; c <= 11; ++c) EXPECT_NE(std::count(seen.begin(), seen.end(), c), 0) << c << " is never drawn";

    rebuildAt(40);
    EXPECT_EQ(grid()->childCount(), 144u);
    EXPECT_EQ(oddCells(), 4);
}

TEST_F(OddOneOutTest, NoGridRepeatsAnyOfTheLastFiveAcrossModesAndSceneLoads) {
    // Starts with the grid the fixture opened, so the first rebuild is already compared with
    // something. Only the index is kept, so the same number in another mode counts as a repeat as
    // well.
    std::vector<int> history{game->index};
    for (int i = 0; i < 120; ++i) {
        if (i == 60) open();  // a fresh load of the scene keeps the list
        else rebuildAt(game->currLevel);
        // Early on there are fewer than five grids to look back on: with two in the history, only
        // those two are compared.
        int recent = int(std::min<size_t>(5, history.size()));
        for (int k = 1; k <= recent; ++k) EXPECT_NE(game->index, history[history.size() - k]) << "grid " << i;
        history.push_back(game->index);
        EXPECT_LE(OddOneOut::previousLevels.size(), 5u);
        EXPECT_EQ(OddOneOut::previousLevels.back(), game->index);
        EXPECT_LT(game->index, game->getUpperLimit());
    }
}

TEST_F(OddOneOutTest, ClockRunsAfterTheTapToStartAndPulsesAndTicksFromNineSeconds) {
    seconds(3);
    EXPECT_EQ(game->TimeCount, 60);  // idle until the tap
    play();
    EXPECT_FALSE(active("TapPanel"));
    // Slightly over a second, so that the first tick has surely fallen by the time the clock is
    // read.
    seconds(1.02f);
    EXPECT_EQ(game->TimeCount, 59);
    EXPECT_EQ(text("TimeCountText"), "00:59");
    // Jumps close to the threshold: the next tick gives 10, still without a pulse, and the one
    // after gives 9, which starts it. With the tick from 60 to 59 these make the three that
    // sessionTimeStreak holds at the end.
    game->TimeCount = 11;
    seconds(1);
    EXPECT_EQ(node("TimeCountText")->localScale().x, 1);
    takeSounds();
    seconds(1);  // 9 left
    EXPECT_TRUE(game->timePopUpStarted);
    seconds(0.25f);
    EXPECT_GT(node("TimeCountText")->localScale().x, 1.01f);
    auto sounds = takeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "clickSource"), sounds.end());  // the tick
    EXPECT_EQ(game->sessionTimeStreak, 3);  // every tick counts, whatever the clock shows
}

TEST_F(OddOneOutTest, TapsOnOrdinaryOrFoundCellsChangeNothing) {
    play();
    rebuildAt(10);  // two odd cells
    int ordinary = 0;
    while (cell(ordinary)->compareTag("Odd")) ++ordinary;
    tap(ordinary);
    EXPECT_EQ(game->foundOdd, 0);
    // Kept in a variable so that both taps hit the same cell, whatever the game does with its list
    // after the first.
    int first = game->oddToFind[0];
    tap(first);
    tap(first);
    EXPECT_EQ(game->foundOdd, 1);
    EXPECT_EQ(text("Found"), ":1/2");
    EXPECT_EQ(text("MoreToFind"), "1 more To Find");
    EXPECT_TRUE(active("MoreToFind"));
    seconds(6);
    EXPECT_FALSE(active("MoreToFind"));  // hides itself
}

TEST_F(OddOneOutTest, BonusAndCheerDependOnHowQuicklyTheGridWasCleared) {
    struct Case { int ticks, odd; const char* bonus; bool cheer; };
    // The ticks are the seconds spent on the grid. Each odd cell earns 4 when it took 0 or 1 tick
    // and 1 when it took 6 or more, so 2 cells in 1 tick give +8 and the total goes from 40 to 40
    // - 1 + 8 = 47. The cheer stops between 6 and 7 ticks.
    const Case cases[] = {{1, 2, "+8", true}, {10, 2, "+2", false}, {6, 1, "+1", true}, {7, 1, "+1", false}, {0, 3, "+12", true}};
    OddOneOut::HighScore(99);  // no best-score cheer in the way
    for (const Case& c : cases) {
        game->isgameOver = false;
        game->cheerText->text.clear();
        game->currLevel = 3;
        game->TotalTime = 40;
        game->TimeCount = 40 - c.ticks;
        game->totalOddCount = game->foundOdd = c.odd;
        game->levelCompleteDeeds();
        EXPECT_EQ(text("AddSec"), c.bonus) << c.ticks << " ticks";
        EXPECT_EQ(game->TotalTime, 40 - c.ticks + std::stoi(c.bonus + 1));
        EXPECT_EQ(!game->cheerText->text.empty(), c.cheer) << c.ticks << " ticks";
        // Completing a grid starts a reload and moves currLevel on. The reload must be over before
        // the next case writes its own fields, or it would run on top of them.
        frames(40);  // the reload
    }
}

// A saved hint count from an edited or damaged save: the tenth grid's extra hint never overflows
// it (the sanitizer build aborts on signed overflow) and a count below zero starts again from none.
TEST_F(OddOneOutTest, AnAbsurdSavedHintCountStillTakesTheTenthGridsHint) {
    struct Case {
        int saved, after;
    };
    // INT_MAX stays where it is and INT_MAX - 1 can still take its one step. Both negative counts
    // are treated as 0 and then get the hint, which gives 1; 7 is the ordinary case.
    const Case cases[] = {{INT_MAX, INT_MAX}, {INT_MAX - 1, INT_MAX}, {INT_MIN, 1}, {-3, 1}, {7, 8}};
    Log::setQuiet(true);
    for (const Case& c : cases) {
        Prefs::setInt(SaveKeys::HintOddoneCount, c.saved);
        game->TotalTime = game->TimeCount = 50;
        // Set anew for each case, since completing grid 10 moves the level to 11, which earns no
        // hint.
        game->currLevel = 10;
        game->levelCompleteDeeds();
        EXPECT_EQ(Prefs::getInt(SaveKeys::HintOddoneCount, 5), c.after) << c.saved;
    }
    Log::setQuiet(false);
}

TEST_F(OddOneOutTest, EveryTenthGridAddsAHintAndANewBestIsCheeredOncePerRun) {
    // Clearing grid 10 only equals this best, so the hint is added without the high-score cheer.
    OddOneOut::HighScore(10);
    game->TotalTime = game->TimeCount = 50;
    game->currLevel = 10;
    game->levelCompleteDeeds();
    EXPECT_EQ(Prefs::getInt(SaveKeys::HintOddoneCount, 5), 6);
    EXPECT_TRUE(active("HintAdded"));
    EXPECT_EQ(OddOneOut::HighScore(), 10);
    EXPECT_NE(text("CheerText"), "New High Score !!");

    game->cheerText->text.clear();
    game->levelCompleteDeeds();  // grid 11 cleared: a new best
    EXPECT_EQ(OddOneOut::HighScore(), 11);
    EXPECT_EQ(text("CheerText"), "New High Score !!");
    EXPECT_EQ(Prefs::getInt(SaveKeys::HintOddoneCount, 5), 6);

    // With no time used, the third clear counts as a quick one, and its ordinary cheer replaces
    // the text left from grid 11. The best still rises to 12, but without a second high-score
    // cheer.
    game->TotalTime = game->TimeCount = 50;
    game->levelCompleteDeeds();
    EXPECT_EQ(OddOneOut::HighScore(), 12);
    EXPECT_NE(text("CheerText"), "New High Score !!");
}

TEST_F(OddOneOutTest, HintPulsesTheEarliestOddCellOnceUntilAnotherIsFound) {
    play();
    rebuildAt(10);
    int first = game->oddToFind[0], second = game->oddToFind[1];
    game->Hint();
    seconds(0.25f);
    // Read in the middle of the pulse, when the content is smaller than full size. The pulse
    // scales the content node inside the cell, not the cell itself.
    float pulsed = OddCell::content(cell(first))->localScale().x;
    EXPECT_LT(pulsed, 0.99f);
    game->Hint();  // a second hint does nothing yet
    EXPECT_EQ(OddCell::content(cell(second))->localScale().x, 1);
    tap(first);
    game->Hint();
    seconds(0.25f);
    EXPECT_LT(OddCell::content(cell(second))->localScale().x, 0.99f);
    tap(second);
    seconds(1.3f);
    game->Hint();  // the grid is cleared: ignored
    // By now the delayed step after the last find may have begun to replace the grid, so either
    // the cleared flag or an empty grid is accepted.
    EXPECT_TRUE(game->levelCoplete || grid()->childCount() == 0);
}

TEST_F(OddOneOutTest, ACellTemplateThatDoesNotNameItsPartsBuildsNoGridAndSaysSo) {
    // Strips every template, so whichever one the rebuild uses lacks its hit area.
    for (auto& tmpl : game->cellTemplates) tmpl->get<OddCell>()->HitArea.reset();
    Log::Capture log;
    Log::setQuiet(true);
    rebuildAt(0);
    Log::setQuiet(false);
    EXPECT_EQ(grid()->childCount(), 0u);
    EXPECT_TRUE(log.contains("OddOneOut: the scene lacks its cell templates"));
}

TEST_F(OddOneOutTest, FlipModeMirrorsOnlyLetterGrids) {
    // A letter grid in flip mode: target and odd cells mirrored, and they stay mirrored when found.
    for (int i = 0; i < 400 && !(game->mirrored()); ++i) rebuildAt(1);
    // Each rebuild draws the mode anew. The loop gives up after 400 tries, and this check then
    // stops the test instead of letting it go on with the wrong kind of grid.
    ASSERT_TRUE(game->mirrored());
    EXPECT_LT(game->oddTextToFind->node().localScale().x, 0);
    Node* odd = cell(game->oddToFind[0]);
    EXPECT_LT(OddCell::content(odd)->localScale().x, 0);
    play();
    tap(game->oddToFind[0]);
    seconds(0.5f);
    // A found cell's content settles at three quarters of its size; the minus sign shows that the
    // shrinking kept the mirroring.
    EXPECT_FLOAT_EQ(OddCell::content(odd)->localScale().x, -0.75f);

    // A picture grid keeps the flag from before but shows nothing mirrored.
    frames(120);
    // The frames before this let the cleared grid's delayed successor arrive, so it can't break
    // into the rebuilds made here.
    for (int i = 0; i < 400 && !(game->isTextureMode && game->flipMode); ++i) rebuildAt(1);
    ASSERT_TRUE(game->isTextureMode && game->flipMode);
    EXPECT_FALSE(game->mirrored());
    for (auto& c : grid()->children()) EXPECT_GT(OddCell::content(c.get())->localScale().x, 0);
    game->Hint();
    seconds(0.25f);
    EXPECT_GT(OddCell::content(cell(game->oddToFind[0]))->localScale().x, 0);

    // The next plain letter grid shows its target the right way round.
    for (int i = 0; i < 400 && (game->isTextureMode || game->flipMode); ++i) rebuildAt(1);
    EXPECT_EQ(game->oddTextToFind->node().localScale().x, 1);
}

TEST_F(OddOneOutTest, TimeOutOffersOneExtensionThenTheNextTimeOutEndsTheRun) {
    NumberedScreen screen;
    engine.provide<ScreenCapture>(&screen);
    setAds(true, false, true);
    play();
    // On the fourth grid three are cleared, hence the score of 3 on the panel and in the result.
    game->currLevel = 4;
    game->sessionTimeStreak = 0;
    runOut();
    EXPECT_TRUE(active("TimeOutPanel"));
    EXPECT_FALSE(game->isGameRunning);
    EXPECT_EQ(text("Score"), "Score : 3");
    EXPECT_EQ(text("TotalTime"), "Total Time : 01:00");
    EXPECT_EQ(text("TimeCountText"), "00:00");
    seconds(3);
    EXPECT_EQ(game->sessionTimeStreak, 60);  // stopped while the panel is open

    game->WatchAd();
    frames(3);
    EXPECT_TRUE(game->moreTimeAquired);
    EXPECT_EQ(text("AddSec"), "+30");
    seconds(1.5f);
    EXPECT_FALSE(active("TimeOutDimmer"));
    // The extension sets the clock to 30; less than that shows it is running again.
    EXPECT_LT(game->TimeCount, 30);

    runOut();
    EXPECT_FALSE(active("TimeOutPanel"));
    EXPECT_TRUE(game->isgameOver);
    // Three grids past a best of none: a scored run with a new best, not a failure.
    EXPECT_FALSE(TransitionEffect::instance->timer().isGameOver);
    EXPECT_EQ(TransitionEffect::instance->result().Banner->text, "New best!");
    EXPECT_EQ(TransitionEffect::instance->result().greetingText->text, "Score 3");
    // The result pictures the grid the extended clock left, not the one of the first time-out.
    const Sprite& shown = TransitionEffect::instance->result().emoji->get<Image>()->sprite;
    EXPECT_EQ(shown ? shown->path : "none", "picture 2");
    int before = game->sessionTimeStreak;
    seconds(3);
    EXPECT_EQ(game->sessionTimeStreak, before);
    // The screen lives on this test's stack, so the engine must let go of its pointer before the
    // test returns.
    engine.provide<ScreenCapture>(nullptr);
}

TEST_F(OddOneOutTest, ADeclinedAdKeepsThePanelAndNoAdEndsTheRunWithAToast) {
    play();
    game->currLevel = 6;
    runOut();
    // Ads are available but give no reward, as when the player leaves one early: the panel stays
    // and the run can still be extended.
    setAds(true, true, false);
    game->WatchAd();
    frames(3);
    EXPECT_TRUE(active("TimeOutPanel"));
    EXPECT_FALSE(game->isgameOver);

    setAds(false, false, false);
    game->WatchAd();
    frames(2);
    Node* toast = engine.scenes().findByName("Toast", true);
    EXPECT_EQ(toast->child(0)->get<Text>()->text, "Ad Not Available");
    EXPECT_TRUE(game->isgameOver);
    EXPECT_FALSE(TransitionEffect::instance->timer().isGameOver);  // five grids cleared: a completion
}

TEST_F(OddOneOutTest, AGridFoundJustBeforeTheLastTimeOutStillCountsAndIsNotScoredTwice) {
    OddOneOut::HighScore(0);
    play();
    rebuildAt(5);  // the fifth grid
    // The one extension counts as used, so the coming time-out ends the run instead of opening the
    // panel.
    game->moreTimeAquired = true;
    // The odd cell is found half a second in and the last tick falls about half a second later,
    // well before the 1.25 s wait is over. The run therefore ends with the grid found but its
    // completing step still pending.
    game->TimeCount = 1;
    seconds(0.5f);
    findAllOdd();
    seconds(0.6f);  // the clock runs out inside the 1.25 s wait
    ASSERT_TRUE(game->isgameOver);
    EXPECT_EQ(game->currLevel, 6);
    EXPECT_FALSE(TransitionEffect::instance->timer().isGameOver);
    EXPECT_EQ(OddOneOut::HighScore(), 5);
    seconds(2);  // the delayed grid-complete step does nothing now
    EXPECT_EQ(game->currLevel, 6);
    EXPECT_EQ(OddOneOut::HighScore(), 5);
}

TEST_F(OddOneOutTest, AWrongTapCostsSecondsShownBesideTheClockUntilTheGridIsCleared) {
    // Gives the first position that is not on the list of odd cells. It searches again on each
    // call, so it also fits the grids built later.
    auto ordinary = [this] {
        for (int p = 0;; ++p)
            if (std::find(game->oddToFind.begin(), game->oddToFind.end(), p) == game->oddToFind.end()) return p;
    };
    tap(ordinary());  // before the start: free
    EXPECT_EQ(game->TimeCount, 60);
    play();
    tap(ordinary());
    EXPECT_EQ(game->TimeCount, 60 - OddOneOut::kWrongTapCost);
    EXPECT_EQ(text("TimeCountText"), "00:57");
    EXPECT_TRUE(active("LostSec"));
    EXPECT_EQ(text("LostSec"), "-3");
    seconds(1.5f);
    EXPECT_FALSE(active("LostSec"));

    findAllOdd();
    const int left = game->TimeCount;
    tap(ordinary());  // the grid is cleared: the taps before the next one are free
    EXPECT_EQ(game->TimeCount, left);

    seconds(2);  // the next grid
    // The first tap takes the clock from 4 to 1. The second could cost 3 but finds only 1 left, so
    // the label reads -1 and the clock stops at zero.
    game->TimeCount = 4;
    tap(ordinary());
    tap(ordinary());
    EXPECT_EQ(game->TimeCount, 0);
    EXPECT_EQ(text("LostSec"), "-1") << "never more than the clock holds";
    frames(2);
    EXPECT_TRUE(active("TimeOutPanel")) << "an emptied clock ends at once, not at the next tick";
}

TEST_F(OddOneOutTest, ClearedGridsNeverLiftTheClockAboveAMinute) {
    struct Case { int left, odd; const char* shown; int after; };
    // No time is used in these cases, so each odd cell is worth 4. From 58 two cells would give
    // 66, which is cut to 60 and shown as the +2 really gained; from 40 all 8 fit; at 60 nothing
    // is gained and the label stays hidden.
    const Case cases[] = {{58, 2, "+2", 60}, {40, 2, "+8", 48}, {60, 1, nullptr, 60}};
    for (const Case& c : cases) {
        game->isgameOver = false;
        // Hidden by hand first, so that finding it active afterwards can only come from this
        // clear.
        game->addSecText->node().setActive(false);
        game->TotalTime = game->TimeCount = c.left;
        game->totalOddCount = game->foundOdd = c.odd;
        game->levelCompleteDeeds();
        EXPECT_EQ(game->TotalTime, c.after) << c.left;
        EXPECT_EQ(active("AddSec"), c.shown != nullptr) << c.left;
        if (c.shown) EXPECT_EQ(text("AddSec"), c.shown);
        frames(40);  // the reload
    }
}

TEST_F(OddOneOutTest, TheFirstGridHidesBehindTapToStartAndEveryGridGrowsInWithinASecond) {
    EXPECT_FALSE(grid()->activeSelf());
    play();
    EXPECT_TRUE(grid()->activeSelf());
    for (int level : {1, 20, 40}) {
        // Grid 1 is the one the scene opened with, and its entrance is checked right after play()
        // reveals it, so only the larger grids are rebuilt.
        if (level > 1) rebuildAt(level);
        frames(1);
        EXPECT_LT(cell(0)->localScale().x, 0.9f) << "grid " << level << " grows in";
        seconds(OddOneOut::kLongestEntrance);
        for (auto& c : grid()->children()) EXPECT_NEAR(c->localScale().x, 1, 0.01) << "grid " << level << " cell " << c->name();
    }
}

TEST_F(OddOneOutTest, AGridClearedInTheLastSecondCountsOnTheTimeOutPanelAndTheNextOneWaitsBehindIt) {
    setAds(true, false, true);
    play();
    rebuildAt(5);
    game->TimeCount = 1;
    findAllOdd();
    runOut();
    ASSERT_TRUE(active("TimeOutPanel"));
    // The fifth grid was found before the clock ran out, so it already counts here although its
    // delayed completing step is still to come.
    EXPECT_EQ(text("Score"), "Score : 5");
    seconds(1);
    game->WatchAd();
    seconds(1.5f);
    // 6 and not 7: the grid counted on the panel is not counted again once the run goes on. The
    // next grid is five columns wide, hence the 25 cells.
    EXPECT_EQ(game->currLevel, 6);
    EXPECT_EQ(grid()->childCount(), 25u);
    EXPECT_EQ(game->foundOdd, 0);
    EXPECT_GT(game->TimeCount, 25);
}

TEST_F(OddOneOutTest, EarlyPictureGridsDrawOnlyThePlainestPairsAndLaterOnesAllOfThem) {
    const auto& order = OddOneOut::pairsByPlainness();
    ASSERT_EQ(order.size(), size_t(OddOneOut::TotalTextureLevels));
    // A pair's place in the order from plainest to subtlest; a higher rank means a change that is
    // harder to see.
    auto rank = [&](int pair) { return int(std::find(order.begin(), order.end(), pair) - order.begin()); };
    int subtlest = 0;
    for (int level : {1, 10, 18}) {
        int deepest = -1;
        for (int i = 0; i < 400; ++i) {
            rebuildAt(level);
            if (game->isTextureMode) deepest = std::max(deepest, rank(game->index));
        }
        EXPECT_LT(deepest, OddOneOut::picturePairsOpenAt(level)) << "grid " << level;
        // Overwritten on each pass, so after the loop it holds the deepest rank seen at grid 18,
        // where nearly all pairs should be open.
        subtlest = deepest;
    }
    EXPECT_EQ(OddOneOut::picturePairsOpenAt(1), 60);
    EXPECT_GE(subtlest, OddOneOut::TotalTextureLevels - 10) << "the subtlest pairs do come later";
}
