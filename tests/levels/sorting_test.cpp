// Sorting into bins, throwing into bins, filling containers and rows of like items: what each drop
// does to the items, the targets and the placement count.
#include <gmock/gmock.h>

#include "levels/ContainerDrop.h"
#include "levels/DragSorting.h"
#include "levels/GarbageDrag.h"
#include "levels/ItemDrag.h"
#include "levels/SameItemSort/ItemDrag.h"
#include "levels/SameItemSort/ItemDrop.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "support/LevelFixture.h"

using namespace engine;
using namespace leveltest;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

json pictured(std::initializer_list<json> more) {
    json list = json::array({{{"type", "Image"}}, {{"type", "CanvasGroup"}}});
    for (auto& c : more) list.push_back(c);
    return list;
}

class SortingTest : public LevelFixture {
protected:
    Node* child(const std::string& path) { return gc().CurrentLevel->find(path); }
};

}  // namespace

// Two forks and a spoon, a fork bin and a spoon bin.
TEST_F(SortingTest, SortedItemsCountOncePerItemAndComeBackWithTheirOwnCategory) {
    writeMechanicLevel(
        {layer("G0", {at("Fork", itemSpot(0), pictured({{{"type", "DragSorting"}}})),
                      at("Fork", itemSpot(1), pictured({{{"type", "DragSorting"}}})),
                      at("Spoon", itemSpot(2), pictured({{{"type", "DragSorting"}}}))})},
        // Bins lie over the items sorted into them: smaller than the items, so their tops can be taken.
        {layer("Bins", {at("Fork", placeSpot(0), {{{"type", "Image"}}, {{"type", "DropSorting"}}}, {60, 60}),
                        at("Spoon", placeSpot(1), {{{"type", "Image"}}, {{"type", "DropSorting"}}}, {60, 60})})});
    startLevel();
    Node* group = child("Items/G0");
    Node* fork = group->child(0);
    Node* spoon = group->child(2);

    dragTo(centre(spoon), placeSpot(0));  // the wrong bin
    EXPECT_EQ(spoon->name(), "Spoon");
    EXPECT_THAT(gc().progress().placed(), IsEmpty());
    seconds(0.5f);
    EXPECT_EQ(centre(spoon), itemSpot(2)) << "a refused item goes back to where it was taken";

    dragTo(centre(fork), placeSpot(0));
    EXPECT_EQ(fork->name(), "Placed");
    EXPECT_EQ(fork->siblingIndex(), 0) << "drawn below the items still loose";
    EXPECT_THAT(gc().progress().placed(), ElementsAre("Fork"));
    EXPECT_EQ(gc().progress().count(), 1);
    seconds(0.6f);
    EXPECT_EQ(centre(fork), placeSpot(0));

    // Sorting the spoon reorders the group: the sorted fork must still come back as a fork.
    const Vec2 itsTop{0, 40};
    dragTo(centre(spoon) + itsTop, placeSpot(1));
    EXPECT_THAT(gc().progress().placed(), ElementsAre("Fork", "Spoon"));
    seconds(0.6f);
    down(placeSpot(0) + itsTop);
    EXPECT_EQ(fork->name(), "Fork");
    EXPECT_THAT(gc().progress().placed(), ElementsAre("Spoon")) << "one occurrence of its category leaves";
    EXPECT_EQ(gc().progress().count(), 2) << "the count waits for the next sort";
    for (int i = 1; i <= 4; ++i) move(placeSpot(0) + Vec2{75.0f * float(i), 0});
    up(placeSpot(0) + Vec2{300, 0});

    dragTo(centre(fork), placeSpot(0));
    EXPECT_TRUE(gc().islvlPlaying);
    dragTo(centre(group->child(2)), placeSpot(0));  // the other fork
    EXPECT_THAT(gc().progress().placed(), ElementsAre("Spoon", "Fork", "Fork"));
    EXPECT_FALSE(gc().islvlPlaying) << "three items sorted: the level is complete";
}

// A paper bin that is full with two papers, and a glass bin that already holds one of its two.
TEST_F(SortingTest, AThrowingBinCountsOnceWhenItHoldsItsNumberOfChildren) {
    writeMechanicLevel(
        {layer("G0", {at("Paper", placeSpot(0), {{{"type", "Image"}}, {{"type", "GarbageDrop"}, {"fields", {{"Totalchilds", 2}}}}}, {140, 140}),
                      {{"name", "Glass"}, {"rect", {{"sizeDelta", {140, 140}}, {"anchoredPosition", {placeSpot(2).x - 540, placeSpot(2).y - 960}}}},
                       {"components", {{{"type", "Image"}}, {{"type", "GarbageDrop"}, {"fields", {{"Totalchilds", 2}}}}}},
                       {"children", {{{"name", "Jar"}}}}}})},
        {layer("Loose", {at("Paper", itemSpot(0), pictured({{{"type", "GarbageDrag"}}})),
                         at("Paper", itemSpot(1), pictured({{{"type", "GarbageDrag"}}})),
                         at("Glass", itemSpot(2), pictured({{{"type", "GarbageDrag"}}}))})});
    startLevel();
    Node* paperBin = child("Items/G0/Paper");
    Node* loose = child("Loose");
    Node* paper0 = loose->child(0);
    Node* paper1 = loose->child(1);
    Node* glass = loose->child(2);

    dragTo(centre(glass), placeSpot(0));
    EXPECT_EQ(glass->parent(), loose) << "a wrong bin only shakes the item";
    EXPECT_TRUE(Tween::isTweening(glass));
    seconds(0.3f);
    dragTo(centre(glass), itemSpot(2));  // off the paper bin again

    dragTo(centre(paper0), placeSpot(0));
    EXPECT_EQ(paper0->parent(), paperBin);
    EXPECT_EQ(gc().progress().count(), 0) << "one of two";
    // Still shrinking into the bin: it no longer catches the finger, and the bin counts it only once.
    dragTo(placeSpot(0), placeSpot(0) + Vec2{5, 0});
    EXPECT_EQ(paperBin->childCount(), 1u);
    EXPECT_EQ(gc().progress().count(), 0);
    seconds(0.6f);
    EXPECT_EQ(paper0->localScale(), (Vec3{0, 0, 0}));

    dragTo(centre(paper1), placeSpot(0));
    EXPECT_EQ(gc().progress().count(), 1);
    dragTo(centre(glass), placeSpot(2));
    EXPECT_EQ(gc().progress().count(), 2) << "the glass bin had one child from the start";
    EXPECT_FALSE(gc().islvlPlaying);
}

// Containers 300 x 300 taking items dropped less than 100 from their middle: "Sock" full at two
// children, "Empty" full at one.
TEST_F(SortingTest, AContainerCountsOnceWhenFullAndLetsGoWhenAnItemLeaves) {
    auto container = [](const char* name, Vec2 p, int full) {
        return at(name, p, {{{"type", "Image"}}, {{"type", "ContainerDrop"}, {"fields", {{"boundary", 100}, {"ChildCount", full}}}}},
                  {300, 300});
    };
    writeMechanicLevel({layer("G0", {container("Sock", {270, 1300}, 2), container("Empty", {810, 1300}, 1)})},
                       {layer("Loose", {at("Sock", itemSpot(0), pictured({{{"type", "ItemDrag"}}})),
                                        at("Sock", itemSpot(1), pictured({{{"type", "ItemDrag"}}})),
                                        at("Shoe", itemSpot(2), pictured({{{"type", "ItemDrag"}}}))})});
    startLevel();
    Node* socks = child("Items/G0/Sock");
    Node* empty = child("Items/G0/Empty");
    Node* loose = child("Loose");
    Node* sock0 = loose->child(0);
    Node* sock1 = loose->child(1);
    Node* shoe = loose->child(2);
    const Vec2 sockMiddle{270, 1300};

    struct Drop { Node* item; Vec2 to; const char* what; int count; size_t socksHeld; };
    for (const Drop& d : {
             Drop{shoe, sockMiddle + Vec2{0, -120}, "another name is refused", 0, 0},
             Drop{sock0, sockMiddle + Vec2{0, 120}, "too far from the middle is refused", 0, 0},
             Drop{sock0, sockMiddle + Vec2{0, 40}, "taken, not yet full", 0, 1},
             Drop{sock0, sockMiddle + Vec2{30, 40}, "put back where it was: still in, nothing counted", 0, 1},
             Drop{sock1, sockMiddle, "full: counts once", 1, 2},
             Drop{sock1, sockMiddle + Vec2{20, 0}, "a full container is not counted again", 1, 2},
         }) {
        dragTo(centre(d.item), d.to);
        EXPECT_EQ(gc().progress().count(), d.count) << d.what;
        EXPECT_EQ(socks->childCount(), d.socksHeld) << d.what;
        seconds(0.3f);
    }
    EXPECT_EQ(shoe->parent(), loose);
    // What a container holds lies side by side inside it, whatever spot it was dropped on.
    const Rect box = socks->worldBounds();
    for (Node* sock : {sock0, sock1}) {
        const Rect r = sock->worldBounds();
        EXPECT_TRUE(r.x >= box.x - 1 && r.x + r.w <= box.x + box.w + 1) << "spills over the container's sides";
    }
    EXPECT_GE(std::abs(centre(sock0).x - centre(sock1).x), 99) << "side by side";

    // Pulled more than 165 away, a sock leaves at once, before it is dropped anywhere.
    const Vec2 grip = centre(sock0) + Vec2{20, 30};  // clear of the other sock
    down(grip);
    move(grip + Vec2{0, -100});
    move(grip + Vec2{0, -250});
    EXPECT_NE(sock0->parent(), socks);
    EXPECT_EQ(gc().progress().count(), 0) << "no longer full";
    up(centre(sock0));

    dragTo(centre(shoe), {810, 1300});
    EXPECT_EQ(empty->name(), "Shoe") << "an empty container takes its first item's name";
    EXPECT_EQ(gc().progress().count(), 1) << "and is full with that one item";
    dragTo(centre(sock0), sockMiddle);
    EXPECT_FALSE(gc().islvlPlaying);

    // The level is over: nothing goes in or out any more.
    dragTo(centre(sock1), {540, 600});
    EXPECT_EQ(sock1->parent(), socks);
    EXPECT_EQ(gc().progress().count(), 2);
}

// Two rows of three slots; loose items in the level's "Item Container".
// Three toys in one box: two at the back, the last in front, as large as the box's front allows
// and all inside it (side by side they were drawn at two thirds of their size and reached its edges).
TEST_F(SortingTest, AContainerOfThreeHoldsThemInTwoRowsInsideIt) {
    json toys = json::array();
    for (int i = 0; i < 3; ++i) toys.push_back(at("Ball", itemSpot(i), pictured({{{"type", "ItemDrag"}}}), {130, 130}));
    writeMechanicLevel(
        {layer("G0", {at("Ball", {540, 1300},
                         {{{"type", "Image"}},
                          {{"type", "ContainerDrop"}, {"fields", {{"boundary", 140}, {"ChildCount", 3}}}}},
                         {280, 280})})},
        {layer("Loose", toys)});
    startLevel();
    Node* box = child("Items/G0/Ball");
    Node* loose = child("Loose");
    std::vector<Node*> balls{loose->child(0), loose->child(1), loose->child(2)};
    for (Node* ball : balls) {
        dragTo(centre(ball), {540, 1300});
        seconds(0.4f);
    }
    ASSERT_EQ(box->childCount(), 3u);
    const Rect inside = box->worldBounds();
    for (Node* ball : balls) {
        const Rect r = ball->worldBounds();
        EXPECT_GE(r.w, 115) << "drawn near its own size";
        EXPECT_TRUE(r.x >= inside.x && r.max().x <= inside.max().x && r.y >= inside.y && r.max().y <= inside.max().y)
            << "inside the box";
    }
    EXPECT_LT(centre(balls[2]).y, centre(balls[0]).y) << "the last one in front, lower";
    EXPECT_NEAR(centre(balls[2]).x, 540, 1) << "in the middle";
    EXPECT_NEAR(centre(balls[0]).y, centre(balls[1]).y, 1) << "the first two side by side at the back";
}

TEST_F(SortingTest, ARowOfLikeItemsCompletesAndATakenItemUncompletesIt) {
    auto row = [](const char* name, float y) {
        json slots = json::array();
        for (int i = 0; i < 3; ++i)
            slots.push_back(at("Slot", {240.0f + 300.0f * float(i), y},
                               {{{"type", "Image"}}, {{"type", "SameItemSort.ItemDrop"}, {"fields", {{"totalPlaces", 3}, {"totalChild_Place", 6}}}}},
                               {200, 200}));
        json r = layer(name, slots);
        return r;
    };
    json loose = json::array();
    const char* names[] = {"A", "A", "B", "A", "B", "B"};
    for (int i = 0; i < 6; ++i) loose.push_back(at(names[i], {100.0f + 170.0f * float(i), 300}, pictured({{{"type", "SameItemSort.ItemDrag"}}})));
    writeMechanicLevel({layer("G0", {row("Top", 1500), row("Bottom", 1100)})}, {layer("Item Container", loose)});
    startLevel();
    Node* top = child("Items/G0/Top");
    Node* container = child("Item Container");
    std::vector<Node*> items;
    for (auto& n : container->children()) items.push_back(n.get());
    auto slot = [](int i, float y) { return Vec2{240.0f + 300.0f * float(i), y}; };
    auto settle = [&] { seconds(0.6f); };

    dragTo(centre(items[0]), slot(0, 1500)); settle();
    dragTo(centre(items[1]), slot(1, 1500)); settle();
    dragTo(centre(items[2]), slot(2, 1500)); settle();
    EXPECT_EQ(top->childCount(), 6u);
    EXPECT_EQ(top->name(), "Top") << "A, A, B is no row of like items";
    EXPECT_EQ(gc().progress().count(), 0);

    dragTo(centre(items[2]), {540, 700}); settle();  // the B goes back among the loose items
    EXPECT_EQ(items[2]->parent(), container);
    EXPECT_FALSE(top->child(2)->get<SameItemSort::ItemDrop>()->isDrop) << "its slot is free again";
    dragTo(centre(items[3]), slot(2, 1500)); settle();
    EXPECT_EQ(top->name(), "Completed");
    EXPECT_EQ(gc().progress().count(), 1);

    dragTo(centre(items[0]), {540, 700}); settle();
    EXPECT_EQ(top->name(), "Uncompleted");
    EXPECT_EQ(gc().progress().count(), 0);
    dragTo(centre(items[0]), slot(0, 1500)); settle();
    EXPECT_EQ(gc().progress().count(), 1);

    for (int i : {2, 4, 5}) {
        dragTo(centre(items[size_t(i)]), slot(i == 2 ? 0 : i == 4 ? 1 : 2, 1100));
        settle();
    }
    EXPECT_FALSE(gc().islvlPlaying);
    // Over: a row item no longer moves, so the count cannot be taken down and made up again.
    dragTo(centre(items[0]), {540, 700});
    EXPECT_EQ(top->name(), "Completed");
    EXPECT_EQ(gc().progress().count(), 2);
}

TEST(AreSame, CountsTheItemsNamedLikeTheFirstUpToTheSlots) {
    Node row("Row");
    SameItemSort::ItemDrop slot;
    slot.totalPlaces = 3;
    slot.totalChild_Place = 6;
    for (int i = 0; i < 3; ++i) row.addChild("slot");
    for (auto* name : {"A", "A", "B"}) row.addChild(name);
    EXPECT_FALSE(slot.AreSame(&row));
    row.child(5)->setName("A");
    EXPECT_TRUE(slot.AreSame(&row));
    slot.totalPlaces = 6;
    EXPECT_FALSE(slot.AreSame(&row)) << "no items beside the slots";
}
