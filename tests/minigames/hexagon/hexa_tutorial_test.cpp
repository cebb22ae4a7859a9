// The first visit of the hexagon puzzle: the tutorial follows the player's actions, holds the level
// timer until the first hammer use ends it, and is remembered.
#include <gtest/gtest.h>

#include <set>

#include "HexagonFixture.h"
#include "minigames/hexagon/HexaTutorial.h"

using namespace engine;

namespace {

// The base constructor gets false, so the tutorial is not marked as seen and is still due. It also
// opens the scene and runs 1.2 s, so each test starts with that much of the two-second wait gone.
class HexaTutorialTest : public HexagonFixture {
protected:
    HexaTutorialTest() : HexagonFixture(false) {}
    HexaTutorial* tutorial() { return node("Tutorial")->get<HexaTutorial>(); }
    std::string shown() {
        seconds(0.6f);  // typed out
        return tutorial()->text->text;
    }
    bool handShown() { return tutorial()->Hand->activeSelf(); }
    Vec2 handAt() { return tutorial()->Hand->position().xy(); }
    Vec2 place(int i) { return tutorial()->Pos[size_t(i)]->position().xy(); }
    // firstFit leaves the held shape standing on the fit it found, so letting go at the shape's
    // own position drops it there. A failed ASSERT leaves only this helper, and the test itself
    // runs on.
    void placeOne() {
        Node* shape = tray()[0];
        pickUp(shape);
        ASSERT_GE(firstFit(shape), 0);
        Vec2 at = shape->position().xy();
        pointer(InputEvent::Type::PointerUp, at);
        seconds(0.3f);
    }
    // Gives null on an empty board, so the tests place a shape before they look for a hammer icon.
    Node* filledCell() {
        for (int i = 0; i < 54; ++i)
            if (cell(i)->compareTag("colored")) return cell(i);
        return nullptr;
    }
};

}  // namespace

TEST_F(HexaTutorialTest, OpensAfterTwoSecondsOnTheFirstStepNotYetDoneAndHoldsTheTimer) {
    // With the 1.2 s of the fixture this makes 2.1 s, just past the opening delay.
    seconds(0.9f);
    ASSERT_TRUE(active("Tutorial"));
    EXPECT_EQ(tutorial()->curIndex, 0);
    EXPECT_EQ(shown(), "Drag The Shape To Fill The Hexa");
    EXPECT_TRUE(handShown());

    // A shape placed within its first 2 s counts: the tutorial opens on turning.
    open();
    // About 1.5 s have passed after this drop, still short of two; the next 0.9 s carry the visit
    // over the mark.
    placeOne();
    EXPECT_FALSE(active("Tutorial"));
    seconds(0.9f);
    ASSERT_TRUE(active("Tutorial"));
    EXPECT_EQ(shown(), "Tap To Change The Angle");

    const float clock = game->Effect->timer().TimeCount;
    seconds(10);
    EXPECT_FLOAT_EQ(game->Effect->timer().TimeCount, clock) << "the timer waits for the tutorial";
    EXPECT_TRUE(TransitionEffect::IsGameStart);

    std::set<std::string> kinds;
    // The kind is the name up to its first underscore. Each fresh shape is destroyed again so that
    // the tray does not grow over the sixty draws. The hexagon and the crescent must not turn up
    // while the tutorial runs.
    for (int i = 0; i < 60; ++i) {
        spawner->ShapesInstantiation();
        Node* fresh = tray().back();
        kinds.insert(fresh->name().substr(0, fresh->name().find('_')));
        destroy(fresh);
        frames(1);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Diamond", "Trapezoid", "Triangle", "Bar"}));
}

TEST_F(HexaTutorialTest, StepsFollowThePlayerAndTheFirstHammerEndsItForGood) {
    seconds(0.9f);
    placeOne();
    EXPECT_EQ(shown(), "Tap To Change The Angle");
    EXPECT_EQ(handAt(), place(1));
    seconds(0.5f);
    EXPECT_GT(tutorial()->Hand->localScale().x, 1) << "the hand pulses";

    tap(tray()[0]);
    EXPECT_EQ(shown(), "Tap On Delete Button ");
    tap(tray()[0]);
    // currentText is read at once, without the typing time that shown() waits for.
    EXPECT_EQ(tutorial()->currentText, "Tap On Delete Button ") << "a repeat does not restart the step";
    EXPECT_EQ(handAt(), place(2));

    tap(node("DeleteBtn"));
    EXPECT_EQ(shown(), "Delete The Unwanted Shape");
    EXPECT_FALSE(handShown());
    tap(game->deleteIconParent->child(0));
    EXPECT_EQ(shown(), "Tap on Remove Button");
    EXPECT_TRUE(handShown());
    EXPECT_EQ(handAt(), place(4));

    tap(node("HammerBtn"));
    EXPECT_EQ(shown(), "Remove The Single Shape");
    EXPECT_FALSE(handShown());
    // Picking the hammer up is not enough: the tutorial counts as seen only once a cell has been
    // knocked out.
    EXPECT_EQ(Prefs::getInt(SaveKeys::HexaTutorial, 0), 0);

    const float clock = game->Effect->timer().TimeCount;
    tap(filledCell()->find("Hammer"));
    EXPECT_EQ(Prefs::getInt(SaveKeys::HexaTutorial, 0), 1);
    EXPECT_FALSE(active("Tutorial"));
    EXPECT_TRUE(game->Effect->timer().IsTimerActive);
    seconds(1);
    EXPECT_NEAR(game->Effect->timer().TimeCount, clock - 1, 0.05f) << "the timer runs from where it was held";

    open();
    seconds(3);
    EXPECT_FALSE(active("Tutorial")) << "the next visit has no tutorial";
}

TEST_F(HexaTutorialTest, ABoardFilledWithoutTheHammerFinishesTheTutorialForGood) {
    seconds(0.9f);
    offerOnly(1);
    Node* shape = tray()[0];
    pickUp(shape);
    const int at = firstFit(shape);
    ASSERT_GE(at, 0);
    std::set<Node*> keep;
    for (auto* p : pieces(shape)) {
        p->Raycasting();
        keep.insert(p->targetObj.get());
    }
    putBack();
    int n = 0;
    // The trapezoid's three cells stay empty, so 51 are tagged. Tags do not change ImageCount,
    // which is therefore set by hand; the drop then brings it from 51 to 54.
    for (int i = 0; i < 54; ++i)
        if (!keep.count(cell(i))) cell(i)->setTag("colored"), ++n;
    game->ImageCount = n;
    drop(tray()[0], 0, at);
    ASSERT_EQ(game->ImageFilled(), 54);
    EXPECT_EQ(Prefs::getInt(SaveKeys::HexaTutorial, 0), 1);
    EXPECT_FALSE(active("Tutorial"));

    open();
    seconds(3);
    EXPECT_FALSE(active("Tutorial")) << "the next visit has no tutorial";
    EXPECT_TRUE(game->Effect->timer().IsTimerActive) << "and runs the clock";
}

TEST_F(HexaTutorialTest, AnActionOutOfOrderJumpsToItsStep) {
    seconds(0.9f);
    tap(node("DeleteBtn"));
    EXPECT_EQ(shown(), "Delete The Unwanted Shape");
    tap(node("DeleteBtn"));  // put the tool away: the step stays
    EXPECT_EQ(tutorial()->curIndex, 3);
    // Turning a shape takes the tutorial back from step 3 to step 2, so a jump can go either way.
    tap(tray()[1]);
    EXPECT_EQ(shown(), "Tap On Delete Button ");
}

TEST_F(HexaTutorialTest, EndingTheTutorialLeavesAnUntimedPuzzleUntimed) {
    // Only loads the scene, so that the timer is switched off before any of the visit has run; the
    // 2.1 s below then bring the tutorial up.
    open(false);
    game->IsTimerActive = false;
    seconds(2.1f);
    placeOne();
    tap(node("HammerBtn"));
    tap(filledCell()->find("Hammer"));
    ASSERT_EQ(Prefs::getInt(SaveKeys::HexaTutorial, 0), 1);
    EXPECT_FALSE(game->Effect->timer().IsTimerActive);
    const float clock = game->Effect->timer().TimeCount;
    seconds(2);
    EXPECT_FLOAT_EQ(game->Effect->timer().TimeCount, clock);
}
