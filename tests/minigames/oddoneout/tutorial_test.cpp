/*
 * Plays the first-visit lesson through the shared fixture: what it shows, what ends it and which
 * letters it uses when the grid behind it is mirrored. The tests read the live tutorial component
 * and compare it with what the cells display, so the checks hold in texture mode and in letter
 * mode.
 */
#include <gtest/gtest.h>

#include "OddOneOutFixture.h"
#include "minigames/oddoneout/OddCell.h"
#include "minigames/oddoneout/OddOneOutTutorial.h"

using namespace engine;

namespace {

class OddOneOutTutorialTest : public OddOneOutFixture {
protected:
    OddOneOutTutorialTest() : OddOneOutFixture(false) { frames(2); }
    OddOneOutTutorial* tutorial() { return node("TutorialPanel")->get<OddOneOutTutorial>(); }
    Node* lessonGrid() { return tutorial()->gridParent.get(); }
};

}  // namespace

TEST_F(OddOneOutTutorialTest, FirstVisitShowsTheLessonWithOnlyCellSevenDifferent) {
    EXPECT_TRUE(active("TutorialPanel"));
    EXPECT_FALSE(active("GamePlay"));
    ASSERT_EQ(lessonGrid()->childCount(), 9u);
    OddOneOutTutorial* t = tutorial();
    for (int i = 0; i < 9; ++i) {
        Node* content = OddCell::content(lessonGrid()->child(size_t(i)));
        if (game->isTextureMode) {
            // Comparing two booleans catches both mistakes: a usual picture in the odd cell and
            // the odd picture in another cell.
            EXPECT_EQ(content->get<Image>()->sprite == t->oddSprite, i == OddOneOutTutorial::kOddPosition) << i;
        } else {
            EXPECT_EQ(content->get<Text>()->text, i == OddOneOutTutorial::kOddPosition ? t->oddLetter : t->usualLetter) << i;
        }
    }
    if (game->isTextureMode) EXPECT_LT(t->index, OddOneOutTutorial::kPictureCount);
    else EXPECT_NE(t->usualLetter, t->oddLetter);
    seconds(10);
    EXPECT_EQ(game->TimeCount, 60);  // the clock waits for the lesson
    EXPECT_NEAR(lessonGrid()->localPosition().x, 0, 0.5f);  // slid in
    EXPECT_TRUE(t->TabCircle->node().activeSelf());  // the hand is tapping
}

TEST_F(OddOneOutTutorialTest, TappingTheOddCellEndsTheLessonStartsTheClockAndIsRemembered) {
    OddOneOutTutorial* t = tutorial();
    lessonGrid()->child(0)->get<Button>()->press();  // other cells do nothing
    EXPECT_TRUE(active("TutorialPanel"));
    t->oddChild->get<Button>()->press();  // before the hand arrives
    EXPECT_FALSE(active("TutorialPanel"));
    EXPECT_TRUE(active("GamePlay"));
    EXPECT_EQ(Prefs::getInt(SaveKeys::OddOneTutorial, 0), 1);
    EXPECT_TRUE(game->isGameRunning);
    seconds(0.6f);
    EXPECT_EQ(grid()->childCount(), 16u);  // a fresh first grid
    EXPECT_EQ(game->TimeCount, 60);
    // The count is still 60 after 0.6 s of play; 1.6 s in, one whole second has been taken off.
    seconds(1);
    EXPECT_EQ(game->TimeCount, 59);

    open();  // the next visit
    EXPECT_FALSE(active("TutorialPanel"));
    EXPECT_TRUE(active("TapPanel"));
}

TEST_F(OddOneOutTutorialTest, AFlipModeFirstGridStillGetsAPlainLetterPair) {
    // Seeds 1 to 199 are tried until one gives a mirrored first grid. If none does, the assertion
    // after the loop fails instead of letting the letter checks pass on a plain grid.
    for (uint64_t seed = 1; seed < 200 && !game->mirrored(); ++seed) {
        Random::seed(seed);
        open();
        frames(2);
    }
    ASSERT_TRUE(game->mirrored());
    OddOneOutTutorial* t = tutorial();
    EXPECT_EQ(t->usualLetter, OddOneOutTutorial::alphaLetters[size_t(t->index)]);
    EXPECT_EQ(t->oddLetter, OddOneOutTutorial::missingLetters[size_t(t->index)]);
    // Mirrored content would have a negative x scale.
    for (auto& c : lessonGrid()->children()) EXPECT_GT(OddCell::content(c.get())->localScale().x, 0);
}
