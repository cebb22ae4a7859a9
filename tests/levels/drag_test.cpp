// Drag and drop placement: pick up, follow with clamping, place markers, release tilt, and the
// accept / refuse / take-back rules of Placing and Sequence levels.
#include <gmock/gmock.h>

#include "levels/Dropitem.h"
#include "platform/host/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/LevelFixture.h"

using namespace engine;
using namespace leveltest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Gives the rotation about z in degrees with its sign kept: the tests compare it with -10 as well
// as 10, so an angle brought into 0 to 360 would fail them.
float tilt(Node* n) { return n->localEulerAngles().z; }

}  // namespace

TEST_F(LevelFixture, AnItemDroppedOnItsPlaceSettlesThereAndCounts) {
    startLevel();
    Node* a = item("A");
    // Taken before the press, because holding the item moves it to another parent. The index must
    // be the same again once the item has settled on its place.
    int sibling = a->siblingIndex();
    down(centre(a));
    EXPECT_EQ(a->get<CanvasGroup>()->alpha, 0.75f);
    EXPECT_FALSE(a->get<CanvasGroup>()->blocksRaycasts);
    EXPECT_EQ(a->localScale(), (Vec3{1.1f, 1.1f, 1.1f}));
    // The held item is a child of the level itself, so 2 is the last index among the level's three
    // children at that moment, not a position within G0.
    EXPECT_EQ(a->siblingIndex(), 2) << "drawn on top of its group while held";
    move(centre(a) + Vec2{0, 40});
    EXPECT_TRUE(marker("A")->activeSelf()) << "its place shows while it is dragged";
    EXPECT_FALSE(marker("B")->activeSelf());
    // Walks the pointer in fifths of the way. The last step, 5/5, lands exactly on the place, so
    // the release that follows adds no jump.
    for (int i = 1; i <= 5; ++i) move(itemSpot(0) + (placeSpot(0) - itemSpot(0)) * (float(i) / 5.0f));
    up(placeSpot(0));
    EXPECT_FALSE(marker("A")->activeSelf());
    EXPECT_THAT(gc().progress().placed(), ElementsAre("A"));
    EXPECT_EQ(gc().progress().count(), 1);
    // Long enough for the settle tween to end; position and angle are compared exactly, which
    // would fail partway through it.
    seconds(0.6f);
    EXPECT_EQ(a->position(), marker("A")->position());
    EXPECT_EQ(a->siblingIndex(), sibling);
    EXPECT_EQ(tilt(a), 0) << "takes the place's angle";
    EXPECT_EQ(a->get<CanvasGroup>()->alpha, 1);
}

TEST_F(LevelFixture, APlacingLevelRefusesAnotherPlaceAndTakesBackAPlacedItem) {
    startLevel();
    // Dragging A wakes only A's own marker, so B is shown by hand to give the drop a wrong place
    // to land on.
    marker("B")->setActive(true);  // a place that shows all the time
    dragTo(centre(item("A")), placeSpot(1));
    EXPECT_THAT(gc().progress().placed(), IsEmpty());
    seconds(0.5f);
    EXPECT_EQ(centre(item("A")), itemSpot(0)) << "a refused item goes back to where it was taken";
    // This is the item's first release, so it carries the first tilt of the Upright row in
    // ReleaseTilt, rest angle 0 minus 10.
    EXPECT_EQ(tilt(item("A")), -10);
    marker("B")->setActive(false);

    dragOnto("A", 0);
    EXPECT_THAT(gc().progress().placed(), ElementsAre("A"));
    down(centre(item("A")));  // picked up again: no longer placed, the count stays
    EXPECT_THAT(gc().progress().placed(), IsEmpty());
    // The list of placed names and the count are kept apart: the take-back empties the list but
    // leaves the count at 1.
    EXPECT_EQ(gc().progress().count(), 1);
    up(centre(item("A")));
    dragOnto("A", 0);
    EXPECT_THAT(gc().progress().placed(), ElementsAre("A"));
    EXPECT_EQ(gc().progress().count(), 1) << "never more than the distinct names placed";
}

TEST_F(LevelFixture, TheLastDropCompletesAndLeavesItsMarkerShown) {
    startLevel();
    dragOnto("A", 0);
    dragOnto("B", 1);
    EXPECT_TRUE(gc().islvlPlaying);
    dragOnto("C", 2);
    EXPECT_FALSE(gc().islvlPlaying);
    EXPECT_TRUE(marker("C")->activeSelf()) << "play had ended when the drag ended";
    // Entry 0 is the start event, so the completion is entry 1. The 50 is the model id of the
    // level at index 0.
    EXPECT_EQ(eventSummary()[1], "complete PlimsyLevel50 1");
}

TEST_F(LevelFixture, ASequenceLevelTakesItemsInOrderAndLocksAllButTheLast) {
    // leveltype 0 selects the sequence rules, which need decimal item names. Of the four items
    // only three get placed, so the level never completes and the later presses are still
    // answered.
    writeLevel({.items = {"0", "1", "2", "3"}, .leveltype = 0});
    startLevel();
    GameController& c = gc();
    struct Step { const char* item; int place; int tackAfter; std::vector<std::string> taken; };
    // Each item is dropped on its own place, so a refusal can only come from the order. With 2
    // expected next, dropping "3" changes nothing; dropping "2" then moves the expected number to
    // 3.
    const Step steps[] = {
        {"1", 1, 0, {}},              // out of order: refused
        {"0", 0, 1, {"0"}},
        {"1", 1, 2, {"0", "1"}},
        {"3", 3, 2, {"0", "1"}},      // still out of order
        {"2", 2, 3, {"0", "1", "2"}},
    };
    for (const Step& s : steps) {
        dragOnto(s.item, s.place);
        EXPECT_EQ(c.progress().nextInSequence(), s.tackAfter) << s.item;
        EXPECT_EQ(c.progress().placed(), s.taken) << s.item;
    }
    // The item placed last can be taken back: it becomes the next to place while it is held, and
    // only a drag away leaves it so.
    down(centre(item("2")));
    EXPECT_EQ(c.progress().nextInSequence(), 2);
    EXPECT_THAT(c.progress().placed(), ElementsAre("0", "1"));
    up(centre(item("2")));
    EXPECT_EQ(c.progress().nextInSequence(), 3) << "let go where it lay: placed again";
    EXPECT_THAT(c.progress().placed(), ElementsAre("0", "1", "2"));
    // The item's starting spot holds no place, so the number that went back to 2 on the press
    // stays there after the release.
    dragTo(centre(item("2")), itemSpot(2));
    EXPECT_EQ(c.progress().nextInSequence(), 2);
    EXPECT_THAT(c.progress().placed(), ElementsAre("0", "1"));
    // An earlier one locks for good: it neither lifts, nor moves, nor tilts.
    Vec2 at = centre(item("0"));
    // With "2" taken back, "1" is the last one placed, which leaves "0" among the locked ones. A
    // release that counted would have left a tilt of 10 degrees either way.
    dragTo(at, at + Vec2{300, 200});
    EXPECT_TRUE(drag("0").seqPlaced());
    EXPECT_EQ(centre(item("0")), at);
    EXPECT_EQ(item("0")->get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(tilt(item("0")), 0);
    EXPECT_EQ(c.progress().nextInSequence(), 2);
}

TEST_F(LevelFixture, ATapOnAPlacedItemLeavesItPlacedAndTheLevelStillCompletes) {
    startLevel();
    dragOnto("A", 0);
    dragOnto("B", 1);
    seconds(0.6f);
    Node* a = item("A");
    down(centre(a));
    up(centre(a));
    // The press takes A out of the list and the release appends it, so {A, B} becomes {B} and then
    // {B, A}.
    EXPECT_THAT(gc().progress().placed(), ElementsAre("B", "A")) << "counted again";
    EXPECT_EQ(a->parent()->name(), "G0");
    seconds(0.6f);
    EXPECT_EQ(a->position(), marker("A")->position()) << "settled again";
    EXPECT_EQ(tilt(a), 0);
    // The tap must not disturb the count: the third item still has to bring it to exactly the
    // total of 3.
    dragOnto("C", 2);
    EXPECT_FALSE(gc().islvlPlaying);
    EXPECT_EQ(eventSummary()[1], "complete PlimsyLevel50 1");
}

TEST_F(LevelFixture, AnItemGrabbedWhileItSettlesFollowsTheFinger) {
    startLevel();
    dragOnto("A", 0);
    // Only 0.1 s into the settling, so the tween is still moving the item when it is grabbed.
    seconds(0.1f);
    Vec2 away = itemSpot(0) + Vec2{0, 300};
    dragTo(centre(item("A")), away);
    seconds(1);
    // A drop on no shown place leaves the item where it was let go, unlike a drop on a wrong
    // place, which sends it back.
    EXPECT_EQ(centre(item("A")), away) << "the settle tween no longer pulls it";
    EXPECT_THAT(gc().progress().placed(), IsEmpty());
    dragOnto("A", 0);
    EXPECT_THAT(gc().progress().placed(), ElementsAre("A"));
}

TEST_F(LevelFixture, AHeldItemIsDrawnAboveTheWholeLevelUntilReleased) {
    startLevel();
    Node* a = item("A");
    down(centre(a));
    EXPECT_EQ(a->parent(), gc().CurrentLevel.get());
    EXPECT_EQ(a->siblingIndex(), int(gc().CurrentLevel->childCount()) - 1) << "after the places too";
    move(centre(a) + Vec2{0, 40});
    // The item has left G0 by now, so finding its place must not depend on the parent it has while
    // held.
    EXPECT_TRUE(marker("A")->activeSelf()) << "its own place still shows";
    up(centre(a));
    EXPECT_EQ(a->parent()->name(), "G0");
    // It returns as the last of the three in G0. Its first index comes back only when it settles
    // on its place.
    EXPECT_EQ(a->siblingIndex(), 2);
}

TEST_F(LevelFixture, AnItemStaysInsideThePlayArea) {
    startLevel();
    struct Case { const char* what; Rect safe; Vec2 to; Vec2 centre; };
    // Item 100 x 100; the play area is the safe area below the 200 pixels of the top bar.
    const Case cases[] = {
        {"top bar", {0, 0, 1080, 1920}, {-400, 5000}, {50, 1670}},
        {"bottom right", {0, 0, 1080, 1920}, {3000, -300}, {1030, 50}},
        {"middle", {0, 0, 1080, 1920}, {540, 960}, {540, 960}},
        {"cut-outs", {60, 80, 960, 1600}, {-400, -400}, {110, 130}},
        {"cut-out top", {0, 0, 1080, 1600}, {540, 5000}, {540, 1550}},
    };
    for (const Case& k : cases) {
        // Set before the press, so the whole drag runs under this case's limits.
        engine->find<Screen>()->setArea(k.safe);
        Node* a = item("A");
        down(centre(a));
        move(centre(a) + Vec2{30, 30});
        move(k.to);
        EXPECT_EQ(centre(a), k.centre) << k.what;
        up(k.to);
    }
}

struct TiltCase {
    const char* name;
    float restAngle;
    std::vector<float> afterReleases;
};

class ReleaseTilt : public LevelFixture, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(ReleaseTilt, AlternatesAroundTheRestAngle) {
    writeLevel({.restAngle = GetParam().restAngle});
    startLevel();
    Node* a = item("A");
    EXPECT_EQ(drag("A").defaultAngle().z, GetParam().restAngle);
    // Three releases tell a tilt that alternates from one that changes once. Around 20 they give
    // 10, 30, 10.
    for (float expected : GetParam().afterReleases) {
        down(centre(a));
        // The press puts the rest angle back, so the tilts do not add up from one release to the
        // next.
        EXPECT_EQ(tilt(a), GetParam().restAngle) << "held at its rest angle";
        up(centre(a));
        EXPECT_EQ(tilt(a), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReleaseTilt,
                         ::testing::Values(TiltCase{"Upright", 0, {-10, 10, -10}},
                                           TiltCase{"RestingTilted", 20, {10, 30, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFixture, NothingHappensWhileTheLevelIsNotPlaying) {
    startLevel();
    gc().islvlPlaying = false;
    Node* a = item("A");
    Vec2 at = centre(a);
    // The place is shown so that the drop would have somewhere to count; the flag alone must be
    // what stops it.
    marker("A")->setActive(true);
    dragTo(at, placeSpot(0));
    EXPECT_EQ(a->get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(a->localScale(), Vec3::one());
    EXPECT_EQ(tilt(a), 0);
    EXPECT_EQ(centre(a), at);
    EXPECT_THAT(gc().progress().placed(), IsEmpty());
}

TEST_F(LevelFixture, SeeThroughItemsAndPlacesCatchThePointerWhereTheyAreOpaque) {
    writeLevel({.transparency = true});
    startLevel();
    marker("A")->setActive(true);  // a place wakes when it first shows
    EXPECT_EQ(item("A")->get<Image>()->alphaHitTestMinimumThreshold, 0.5f);
    EXPECT_EQ(marker("A")->get<Image>()->alphaHitTestMinimumThreshold, 0.5f);
    // B is never touched, which shows that items get their threshold with the start of the level,
    // while a place gets it on waking.
    EXPECT_EQ(item("B")->get<Image>()->alphaHitTestMinimumThreshold, 0.5f);
}
