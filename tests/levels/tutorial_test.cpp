// The level tutorial, with the game's own tutorial level: offered on a first start, its timeline (slide,
// pop-in, fill-in, hand), the three placements, the skip button, the hand-over to the real level that
// happens once, and the floating cues.
#include <gmock/gmock.h>

#include "app/SaveKeys.h"
#include "levels/HintAnimation.h"
#include "levels/PlimsyPuzzleTutorial.h"
#include "levels/TutorialDrag.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "support/LevelFixture.h"

using namespace engine;
using namespace leveltest;

namespace {

class TutorialTest : public LevelFixture {
protected:
    // Puts the game's tutorial where the level start will look for it, so this must run before
    // startLevel(). The assertion leaves early if the file is missing, because the next line
    // dereferences it.
    void SetUp() override {
        auto tutorial = gameFile("resources/Templates/LevelTutorial.json");
        ASSERT_TRUE(tutorial);
        assets.write("resources/Templates/LevelTutorial.json", tutorial->dump());
        useGamePictures();
        offerTutorial("Templates/LevelTutorial");
    }
    // Searches from the scene's root because no current level exists while the tutorial runs. It
    // gives null when no tutorial is shown, and the helpers below do not check for that.
    Node* tutorial() { return engine->scenes().sceneRoot().findDeep("LevelTutorial"); }
    Node* base(int i) { return tutorial()->find("Base/" + std::to_string(i)); }
    Node* place(int i) { return tutorial()->find("Ref/" + std::to_string(i)); }
    Node* hand() { return tutorial()->find("Hand"); }
    Node* skip() { return tutorial()->find("SkipBtn"); }
    std::string instruction() { return tutorial()->find("Instructions")->get<Text>()->text; }
    // Counts the level's copies under Background by name, each match adding one, so a level
    // started twice shows up as 2.
    int levelCopies() {
        int n = 0;
        for (auto& c : gc().Background->children()) n += c->name() == "Level50";
        return n;
    }
    // Drags item i from wherever it lies now to the middle of place j. It does not wait for the
    // item to settle; the overload with one number only looks a place up.
    void place(int i, int j) { dragTo(centre(base(i)), centre(place(j))); }
};

}  // namespace

TEST_F(TutorialTest, TheTutorialLevelHasTwelveItemsEachWithItsPlace) {
    startLevel(false);
    ASSERT_NE(tutorial(), nullptr) << "a first start shows the tutorial";
    Node* items = tutorial()->find("Base");
    ASSERT_GE(items->childCount(), 12u);
    // Items and places are paired by name, not by order. Both carry a TutorialDrag, and its
    // isDragable flag is what tells the item from the fixed place.
    for (auto& item : items->children()) {
        ASSERT_NE(tutorial()->find("Ref/" + item->name()), nullptr) << item->name();
        EXPECT_TRUE(item->get<TutorialDrag>()->isDragable);
        EXPECT_FALSE(tutorial()->find("Ref/" + item->name())->get<TutorialDrag>()->isDragable);
    }
    EXPECT_NE(items->find("5"), nullptr) << "the hand's item";
}

TEST_F(TutorialTest, ItFillsInAllButThreeShowsTheHandAndHandsOverToTheLevelAfterTheThird) {
    startLevel(false);
    EXPECT_FALSE(gc().islvlPlaying);
    EXPECT_EQ(gc().CurrentLevel.get(), nullptr) << "the level waits for the tutorial";
    EXPECT_EQ(instruction(), " Tutorial ");

    seconds(3.0f);
    EXPECT_EQ(instruction(), " Drag item to Place ");
    // Before the hand shows (t = 4 s) nothing can be dragged.
    Vec2 before = centre(base(1));
    place(1, 1);
    EXPECT_EQ(centre(base(1)), before);
    EXPECT_FALSE(hand()->activeInHierarchy());

    // With the 3 s already passed, this takes the timeline beyond the 4 s at which the hand
    // appears.
    seconds(1.5f);
    EXPECT_TRUE(hand()->activeInHierarchy());
    // Items 0, 2 and 4 are among those filled in and stand at scale 0. Item 11 keeps its full
    // size, being one of the three, with 1 and 5, left to the player.
    for (int i : {0, 2, 4, 11}) EXPECT_EQ(base(i)->localScale().x, i == 11 ? 1.0f : 0.0f) << i;
    EXPECT_EQ(place(3)->localScale().x, 1.0f) << "filled in";

    // Pressing the hand's item hides the hand, placed or not.
    down(centre(base(5)));
    EXPECT_FALSE(hand()->activeInHierarchy());
    // Let go only 5 away from where it was pressed, so item 5 is still loose for its real
    // placement further down.
    up(centre(base(5)) + Vec2{0, 5});

    place(11, 3);  // the wrong place: ignored, the item stays where it was let go
    // SetObjs() gives the number of right placements so far: still 0 after the wrong one, 1 once
    // item 1 is in.
    EXPECT_EQ(PlimsyPuzzleTutorial::instance->SetObjs(), 0);
    EXPECT_EQ(centre(base(11)), centre(place(3)));
    // Carried over the top bar it stays below it, where a finger can take it again.
    dragTo(centre(base(11)), {540, 1900});
    const Rect area = gc().playArea(), held = base(11)->worldBounds();
    // Heights grow upwards, so y + h is the top edge of both the item and the play area. The 1 is
    // slack for rounding.
    EXPECT_LE(held.y + held.h, area.y + area.h + 1) << "under the top bar";
    place(1, 1);
    seconds(0.6f);
    EXPECT_EQ(PlimsyPuzzleTutorial::instance->SetObjs(), 1);
    EXPECT_FALSE(base(1)->get<TutorialDrag>()->isDragable);
    seconds(3.1f);
    EXPECT_FLOAT_EQ(skip()->localScale().x, 1) << "the skip button grew in 2 s after the first placement";

    place(5, 5);
    seconds(0.6f);
    place(11, 11);
    EXPECT_EQ(instruction(), "Let Play The Game");
    EXPECT_FALSE(hand()->activeInHierarchy());
    // The two waits make 1.6 s and bracket the 1.5 s delay, with no level yet at 1.3 s.
    seconds(1.3f);
    EXPECT_EQ(gc().CurrentLevel.get(), nullptr);
    seconds(0.3f);
    EXPECT_NE(gc().CurrentLevel.get(), nullptr) << "1.5 s later the real level starts";
    EXPECT_TRUE(gc().islvlPlaying);
    // The stored 1 is what makes a later start go straight to the level.
    EXPECT_EQ(savedInt(SaveKeys::PlimsyTutorial), 1);
}

TEST_F(TutorialTest, TheSkipButtonAndTheTimerStartTheLevelOnlyOnce) {
    startLevel(false);
    // Past the 4 s before which nothing can be dragged. The 3.6 s after the first placement then
    // let the skip button grow to a size that can be tapped.
    seconds(4.6f);
    place(1, 1);
    seconds(3.6f);
    place(5, 5);
    seconds(0.6f);
    place(11, 11);
    // The skip button is still pressable while it shrinks away.
    tap(centre(skip()));
    // The tap starts the level without waiting for the timer. The 2 s that follow outlast the
    // timer's 1.5 s, so a second start would be seen as a second copy.
    EXPECT_EQ(levelCopies(), 1);
    seconds(2);
    EXPECT_EQ(levelCopies(), 1) << "the timer does not copy the level in again";
}

TEST_F(TutorialTest, AStartWithTheTutorialSeenOrALevelChosenPlaysTheLevelAtOnce) {
    // Has to be stored before startLevel(). SetUp has offered the tutorial, so its absence here is
    // due to this value.
    saveInt(SaveKeys::PlimsyTutorial, 1);
    startLevel();
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_NE(gc().CurrentLevel.get(), nullptr);
}

TEST_F(TutorialTest, AHintCueFliesInFromItsSideWhilePausedAndHidesAfterOneAndAHalfSecondsOfGameTime) {
    Node& root = engine->scenes().sceneRoot();
    struct Case { const char* name; float dy; };
    // Both cues get the same component and position, so the node's name alone decides the side. Of
    // dy only the sign is tested, not the distance.
    for (const Case& c : {Case{"AddSec", 75}, Case{"Nice", -75}}) {
        Node* cue = root.addChild(c.name);
        // Kept inactive until its component and resting position are set and game time is stopped,
        // so that the activation below starts the fly-in under those conditions.
        cue->setActive(false);
        cue->add<HintAnimation>();
        cue->setPosition(Vec3{500, 500, 0});
        // Set anew in each round, because the previous one ends with game time running.
        engine->time().timeScale = 0;
        cue->setActive(true);
        engine->step(1);
        Vec3 p = cue->position();
        EXPECT_LT(p.x, 500) << c.name;
        EXPECT_EQ(p.y > 500, c.dy > 0) << c.name << " comes from " << (c.dy > 0 ? "above" : "below");
        engine->step(40);
        EXPECT_EQ(cue->position(), (Vec3{500, 500, 0})) << c.name << ": the fly-in runs on real time";
        EXPECT_TRUE(cue->activeSelf()) << "the wait is game time";
        engine->time().timeScale = 1;
        // The wait ends between 80 and 92 steps of running game time; at 60 steps a second that is
        // 1.33 s and 1.53 s. The 41 steps made while paused do not count towards it.
        engine->step(80);
        EXPECT_TRUE(cue->activeSelf());
        engine->step(12);
        EXPECT_FALSE(cue->activeSelf()) << c.name;
    }
}
