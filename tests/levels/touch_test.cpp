// Drag-to-edge items, wiping buttons and stains, free objects and turning pieces: what each gesture
// does to the level and its placement count.
#include <gmock/gmock.h>

#include "levels/ButtonScript.h"
#include "levels/ClickRotate.h"
#include "levels/FootPrintCleaning/ClothDrag.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "support/LevelFixture.h"

using namespace engine;
using namespace leveltest;
using nlohmann::json;
using ::testing::ElementsAre;

namespace {

// Puts an Image and a CanvasGroup ahead of the given components, so each call lists only what
// makes its item special.
json pictured(std::initializer_list<json> more) {
    json list = json::array({{{"type", "Image"}}, {{"type", "CanvasGroup"}}});
    for (auto& c : more) list.push_back(c);
    return list;
}

class TouchTest : public LevelFixture {
protected:
    // Looks the path up afresh on each call, so it works only once startLevel() has made a current
    // level. Null means no such node, which is how a test sees that an item has gone.
    Node* child(const std::string& path) { return gc().CurrentLevel->find(path); }

    // An item with a 100 x 100 trigger box, so walls register a touch without pushing it away.
    // Without gravity and with its rotation frozen, it stays where the finger leaves it.
    static json edgeItem(const char* name, Vec2 p) {
        return at(name, p,
                  pictured({{{"type", "Testingtrigger"}},
                            {{"type", "BoxCollider2D"}, {"fields", {{"size", {100, 100}}, {"isTrigger", true}}}},
                            {{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}, {"freezeRotation", true}}}}}));
    }

    // A solid collider as large as its rect and with no picture. Only the name tells a side marker
    // from any other obstacle, which is what lets "Bench" serve as the counterexample.
    static json wall(const char* name, Vec2 p, Vec2 size) {
        return at(name, p, {{{"type", "BoxCollider2D"}, {"fields", {{"size", {size.x, size.y}}}}}}, size);
    }
};

}  // namespace

TEST_F(TouchTest, ADragToEdgeItemIsSolvedOnceByASideMarkerAndByNothingElse) {
    writeMechanicLevel({layer("G0", {edgeItem("Leaf", itemSpot(0)), edgeItem("Twig", itemSpot(2))})},
                       {layer("Sides", {wall("Left", {30, 960}, {60, 1920}), wall("Right", {1050, 960}, {60, 1920}),
                                        wall("Bench", {540, 1000}, {200, 200})})});
    startLevel();
    // This pointer is good only while the item is unsolved. After that the test asks for the path
    // again instead of touching a node that may be destroyed.
    Node* leaf = child("Items/G0/Leaf");
    ASSERT_NE(leaf, nullptr);

    // The drop point lies well within Bench, which covers 440 to 640 across and 900 to 1100 up, so
    // the colliders surely overlap. The short wait after each drop gives the physics time to
    // report the contact.
    dragTo(centre(leaf), {540, 1000});
    seconds(0.1f);
    EXPECT_NE(child("Items/G0/Leaf"), nullptr) << "another collider does not solve it";
    EXPECT_EQ(gc().progress().count(), 0);

    // Pushed into the corner, where it touches both sides' markers in one step.
    dragTo({540, 1000}, {40, 960});
    seconds(0.1f);
    EXPECT_EQ(child("Items/G0/Leaf"), nullptr) << "gone from the scene";
    EXPECT_THAT(gc().progress().placed(), ElementsAre("Leaf"));
    EXPECT_EQ(gc().progress().count(), 1);

    // At x = 1040 the item's box reaches from 990 to 1090 and overlaps the Right wall, which
    // covers 1020 to 1080. Being the second of two items, it also ends the level.
    dragTo(itemSpot(2), {1040, 900});
    seconds(0.1f);
    EXPECT_THAT(gc().progress().placed(), ElementsAre("Leaf", "Twig"));
    EXPECT_FALSE(gc().islvlPlaying);
}

// Keys with four looks, wiped by a DragSorting cloth lying left of the first key: whichever dirty
// look a key starts with, every pass shows a cleaner one, and the pass that shows it clean counts it.
TEST_F(TouchTest, AButtonShowsProgressOnEveryPassAndCountsOnThePassThatMakesItLookClean) {
    const std::vector<std::string> looks = {"Levels/key_dirty_a", "Levels/key_dirty_b", "Levels/key_smudged", "Levels/key_clean"};
    auto key = [](const char* name, Vec2 p) {
        return at(name, p, {{{"type", "Image"}}, {{"type", "ButtonScript"}}}, {200, 200});
    };
    json keys = layer("G0", {key("Q", {400, 1000}), key("W", {800, 1000}), key("E", {800, 600})});
    // The id is what "#keys" in ButtonCleaning's buttonParent refers to; the two must be changed
    // together.
    keys["id"] = "keys";
    writeMechanicLevel({keys}, {layer("Tools", {at("Cloth", {240, 1000}, pictured({{{"type", "DragSorting"}}}))})},
                       {{{"type", "ButtonCleaning"}, {"fields", {{"buttonParent", "#keys"}, {"changingSprites", looks}}}}});
    useGamePictures();
    startLevel();
    EXPECT_FALSE(engine->input().multiTouchEnabled) << "one finger while the buttons are wiped";
    // Reads a key's look from its sprite's path. A key without a sprite gives "none", so a missing
    // picture fails the comparison instead of crashing the test.
    auto lookOf = [&](const char* name) {
        const Sprite& s = child(std::string("Items/G0/") + name)->get<Image>()->sprite;
        return s ? s->path : std::string("none");
    };
    auto* q = child("Items/G0/Q")->get<ButtonScript>();
    // Pressed at its right edge and nudged onto the key, less than a drag's threshold: no drag has
    // begun, so the cloth only shakes and the key stays as dirty as it was.
    child("Items/G0/Q")->get<Image>()->sprite = Resources::sprite(looks[0]);
    // Q is 200 wide around x = 400 and so begins at x = 300. The finger goes from 15 left of that
    // edge to 5 inside it, a move of only 20.
    down({285, 1000});
    move({305, 1000});
    EXPECT_EQ(lookOf("Q"), looks[0]);
    EXPECT_FALSE(q->completed());
    up({305, 1000});
    // Lets the shake run out, so the cloth is at rest when it is taken up for the real passes.
    seconds(0.3f);

    struct Case { const char* key; Vec2 at; int startLook; std::vector<std::string> passes; };
    // Each row gives a key's middle, the index of its starting look and the look expected after
    // each pass. Q starts at look 0 and needs three passes; W starts at look 1 and needs two.
    const Case cases[] = {
        {"Q", {400, 1000}, 0, {looks[1], looks[2], looks[3]}},
        {"W", {800, 1000}, 1, {looks[2], looks[3]}},
    };
    // Only the sprite is changed, with nothing told to the ButtonScript. The shorter run expected
    // of W therefore proves that progress follows the look on show, not a tally of passes.
    for (const Case& c : cases) child(std::string("Items/G0/") + c.key)->get<Image>()->sprite = Resources::sprite(looks[size_t(c.startLook)]);
    // One press carries the cloth through all the passes up to the release at the end. The first
    // move goes straight up beside Q, starting the drag without wiping anything.
    down({240, 1000});
    move({240, 1200});
    int counted = 0;
    for (const Case& c : cases) {
        auto* button = child(std::string("Items/G0/") + c.key)->get<ButtonScript>();
        for (size_t pass = 0; pass < c.passes.size(); ++pass) {
            // A pass is a move onto the key's middle and then one 200 away, beyond the key's half
            // height of 100. Without leaving the key, the next move onto it would not be a new
            // pass.
            move(c.at);
            bool last = pass + 1 == c.passes.size();
            EXPECT_EQ(lookOf(c.key), c.passes[pass]) << c.key << " pass " << pass + 1;
            EXPECT_EQ(button->completed(), last) << c.key << " pass " << pass + 1;
            EXPECT_EQ(gc().progress().count(), counted + (last ? 1 : 0)) << c.key << " pass " << pass + 1;
            move(c.at + Vec2{0, 200});
        }
        ++counted;
        move(c.at);
        EXPECT_EQ(gc().progress().count(), counted) << c.key << " counts once";
        move(c.at + Vec2{0, 200});
    }
    // The last key keeps its authored look (the first dirty one).
    for (int pass = 0; pass < 3; ++pass) {
        // Three passes take E from look 0 through 1 and 2 to 3. Its count is the third of three,
        // so the level ends here.
        move({800, 600});
        move({800, 400});
    }
    up({800, 400});
    EXPECT_EQ(lookOf("E"), looks[3]);
    EXPECT_FALSE(gc().islvlPlaying);
}

// A stain at full alpha, one at 0.6 and one at half, wiped by a cloth: each counts on the pass that
// leaves it invisible.
TEST_F(TouchTest, AStainFadesByATenthAPassAndCountsOnThePassThatLeavesItClean) {
    // The alpha goes into the Image's colour, which is also where the test reads the fading back
    // from.
    auto stain = [](const char* name, Vec2 p, float alpha) {
        return at(name, p, {{{"type", "Image"}, {"fields", {{"color", {1, 1, 1, alpha}}}}}, {{"type", "FootPrintCleaning.CleaningStains"}}},
                  {200, 200});
    };
    writeMechanicLevel({layer("G0", {stain("Mud", {300, 1000}, 1), stain("Drip", {780, 1000}, 0.5f), stain("Smear", {540, 1500}, 0.6f)})},
                       {layer("Tools", {at("Cloth", {540, 400}, {{{"type", "Image"}}, {{"type", "FootPrintCleaning.ClothDrag"}}}),
                                        at("Mat", {900, 400}, {{{"type", "Image"}}, {{"type", "FootPrintCleaning.ItemDrag"}}})})});
    startLevel();
    Node* cloth = child("Tools/Cloth");

    // Passing over a stain without the cloth does nothing.
    dragAlong({540, 700}, {{300, 700}, {300, 1000}});
    EXPECT_FLOAT_EQ(child("Items/G0/Mud")->get<Image>()->color.a, 1);

    struct Case { const char* stain; Vec2 at; int passes; };
    // The cloth is held from here to the release. Height 700 is its waiting row: the lowest stains
    // begin at 900, so moving back there always ends a pass.
    down({540, 400});
    move({540, 700});
    int counted = 0;
    // The passes are the starting alpha divided by 0.1: 1 takes ten, 0.6 takes six and 0.5 takes
    // five.
    for (const Case& c : {Case{"Mud", {300, 1000}, 10}, Case{"Smear", {540, 1500}, 6}, Case{"Drip", {780, 1000}, 5}}) {
        auto* img = child(std::string("Items/G0/") + c.stain)->get<Image>();
        for (int pass = 1; pass <= c.passes; ++pass) {
            move(c.at);
            move({c.at.x, 700});
            bool last = pass == c.passes;
            // Tenths are not exact in binary, so repeated subtraction can leave a tiny remainder
            // above zero. The strict comparison fails if such a remainder costs a stain one more
            // pass.
            EXPECT_EQ(img->color.a > 0, !last) << c.stain << " pass " << pass << " alpha " << img->color.a;
            EXPECT_EQ(gc().progress().count(), counted + (last ? 1 : 0)) << c.stain << " pass " << pass;
        }
        ++counted;
        move(c.at);
        EXPECT_EQ(gc().progress().count(), counted) << "gone stains count once";
        move({c.at.x, 700});
    }
    up({780, 700});
    // The flag belongs to the class, not to this cloth, so one left set after the release would
    // carry over into later drags and levels.
    EXPECT_FALSE(FootPrintCleaning::ClothDrag::isDragging);
    // Checked with no time passing after the release: the cloth is back at once and exactly, not
    // on its way.
    EXPECT_EQ(centre(cloth), (Vec2{540, 400})) << "the cloth goes back where it rests";
    EXPECT_FALSE(gc().islvlPlaying);
}

// The mat is dropped on the middle of the only stain, so a count would show up if the mat wiped
// like a cloth or were counted as an item itself.
TEST_F(TouchTest, AFreeObjectFollowsTheFingerAndNeverCounts) {
    writeMechanicLevel({layer("G0", {at("Mud", {300, 1000}, {{{"type", "Image"}}, {{"type", "FootPrintCleaning.CleaningStains"}}})})},
                       {layer("Tools", {at("Mat", {900, 400}, {{{"type", "Image"}}, {{"type", "FootPrintCleaning.ItemDrag"}}})})});
    startLevel();
    dragTo({900, 400}, {300, 1000});
    EXPECT_EQ(centre(child("Tools/Mat")), (Vec2{300, 1000}));
    EXPECT_EQ(gc().progress().count(), 0);
    EXPECT_TRUE(gc().islvlPlaying);
}

// Six pieces with targets 30, -30, 0, 0, -30, 30; all but one start at their target.
TEST_F(TouchTest, TurningPiecesCompleteOneSecondAfterTheLastComesRight) {
    // Only piece 1 is off its target, at 0 instead of -30, so the end of the level depends on it
    // alone.
    const float start[] = {30, 0, 0, 0, -30, 30};
    json pieces = json::array();
    for (int i = 0; i < 6; ++i) {
        // Pieces 140 wide stand 160 apart, which leaves gaps of 20, so a tap on one middle cannot
        // reach a neighbour.
        json p = at(std::to_string(i), {140.0f + 160.0f * float(i), 1000}, {{{"type", "Image"}}, {{"type", "ClickRotate"}}}, {140, 140});
        p["transform"] = {{"euler", {0, 0, start[i]}}};
        pieces.push_back(p);
    }
    writeMechanicLevel({layer("G0", pieces)});
    startLevel();
    Node* piece1 = child("Items/G0/1");
    for (int tap = 1; tap <= 10; ++tap) {
        // The loop's counter is also called tap and hides the fixture's method, hence this->.
        this->tap(centre(piece1));
        EXPECT_FALSE(ClickRotate::isCompleted) << "tap " << tap;
    }
    // 30, 60, ..., 330 degrees: read as -30 after the eleventh tap.
    this->tap(centre(piece1));
    EXPECT_TRUE(ClickRotate::isCompleted);
    // The two waits add up to 1.1 s and bracket the one second delay: still playing at 0.9 s, over
    // at 1.1 s.
    seconds(0.9f);
    EXPECT_TRUE(gc().islvlPlaying);
    seconds(0.2f);
    EXPECT_FALSE(gc().islvlPlaying);
    float before = piece1->localEulerAngles().z;
    tap(centre(piece1));
    EXPECT_EQ(piece1->localEulerAngles().z, before) << "solved pieces no longer turn";
}

TEST_F(TouchTest, TurnedAnglesAreReadRoundedSoANearMissOfAFloatStillCounts) {
    // Piece 1 stands a hair short of 330 degrees, as an engine may report -30 after a turn.
    const float start[] = {0, 329.99997f, 0, 0, -30, 30};
    json pieces = json::array();
    for (int i = 0; i < 6; ++i) {
        json p = at(std::to_string(i), {140.0f + 160.0f * float(i), 1000}, {{{"type", "Image"}}, {{"type", "ClickRotate"}}}, {140, 140});
        p["transform"] = {{"euler", {0, 0, start[i]}}};
        pieces.push_back(p);
    }
    writeMechanicLevel({layer("G0", pieces)});
    startLevel();
    // Piece 0 is one turn of 30 short of its target. That turn brings about the completion, which
    // piece 1 would block if its angle were compared unrounded.
    tap(centre(child("Items/G0/0")));
    EXPECT_TRUE(ClickRotate::isCompleted);
    // Rounding comes first, then the turn into the range around zero: 329.99997 becomes 330 and
    // then -30, while 390.2 becomes 390 and then 30.
    EXPECT_EQ(ClickRotate::uprightDegrees(329.99997f), -30);
    EXPECT_EQ(ClickRotate::uprightDegrees(-29.6f), -30);
    EXPECT_EQ(ClickRotate::uprightDegrees(390.2f), 30);
}
