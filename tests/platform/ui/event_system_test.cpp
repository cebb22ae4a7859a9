#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;
using ::testing::ElementsAre;

namespace {

// A draggable item over a drop place, the way the tidy levels build them: the item stops catching
// the pointer while it is held, in one of three ways, or not at all.
enum class HeldItem { StopsBlockingThroughGroup, StopsBeingRaycastTarget, KeepsBlocking };

// Runs the same drag once per HeldItem value. The item is added after the place and so lies over
// it once it has been dragged there.
class DragAndDrop : public UiFixture, public ::testing::WithParamInterface<HeldItem> {
protected:
    DragAndDrop() {
        place = imageBox(canvasNode, "Place", {600, 600, 200, 200});
        logOn(place);
        item = imageBox(canvasNode, "Item", {100, 100, 100, 100});
        auto* group = item->add<CanvasGroup>();
        auto* itemLog = logOn(item);
        HeldItem mode = GetParam();
        // The handler switches blocking off on press and back on at release, and it runs inside
        // event delivery. The drop must therefore go to what was hit before the item heard "up":
        // by the time the drop is sent, the item blocks again.
        itemLog->onEvent = [this, group, mode](const std::string& e, PointerEventData& d) {
            if (e == "down" || e == "up") {
                bool held = e == "down";
                if (mode == HeldItem::StopsBlockingThroughGroup) group->blocksRaycasts = !held;
                if (mode == HeldItem::StopsBeingRaycastTarget) item->get<Image>()->raycastTarget = !held;
            }
            // The item is 100 px wide with its pivot at the bottom left, so taking off 50 centres
            // it under the pointer.
            if (e == "drag") item->setPosition({d.position.x - 50, d.position.y - 50, 0});
        };
    }
    Node* place;
    Node* item;
};

TEST_P(DragAndDrop, ReleaseDeliversUpThenDropToWhatLiesBeneathThenEndDrag) {
    drag({150, 150}, {700, 700});
    auto events = without({"drag", "enter", "exit"});
    // The press and the release both hit the item here, so it also gets a click, even after a
    // drag.
    if (GetParam() == HeldItem::KeepsBlocking) {
        // The item hides the place: nothing under the pointer handles drops except the item itself.
        EXPECT_THAT(events, ElementsAre("Item:down", "Item:beginDrag", "Item:up", "Item:click", "Item:drop", "Item:endDrag"));
    } else {
        // The release hits the place, not the pressed item, so no click appears between up and
        // drop.
        EXPECT_THAT(events, ElementsAre("Item:down", "Item:beginDrag", "Item:up", "Place:drop", "Item:endDrag"));
    }
}

// A new HeldItem value has to be listed here as well, or the drag test will not run with it.
INSTANTIATE_TEST_SUITE_P(HeldItems, DragAndDrop,
                         ::testing::Values(HeldItem::StopsBlockingThroughGroup, HeldItem::StopsBeingRaycastTarget,
                                           HeldItem::KeepsBlocking));

// The release at (700, 700) lands on the decoration, which covers 650 to 750 both ways. It has an
// image but no handler, so the drop climbs to its parent.
TEST_F(UiFixture, DropGoesToTheNearestDropHandlerAboveWhatIsHit) {
    Node* place = imageBox(canvasNode, "Place", {600, 600, 200, 200});
    logOn(place);
    imageBox(place, "Decoration", {50, 50, 100, 100});  // catches the pointer, handles nothing
    Node* item = imageBox(canvasNode, "Item", {100, 100, 100, 100});
    logOn(item)->onEvent = [item](const std::string& e, PointerEventData&) {
        if (e == "down") item->get<Image>()->raycastTarget = false;
    };
    drag({150, 150}, {700, 700});
    EXPECT_THAT(without({"drag", "enter", "exit"}), ElementsAre("Item:down", "Item:beginDrag", "Item:up", "Place:drop", "Item:endDrag"));
}

// A thing lying loose that can be picked up but takes no drops, as a level's items do.
class LooseThing : public Component, public IDragHandler {
    ENGINE_COMPONENT(LooseThing)
public:
    void onDrag(PointerEventData&) override {}
};

// An item let go beside its place, overlapping the place's edge, and a dimmer over both: a drop on
// the overlap reaches the place beneath the loose things, never through the dimmer.
TEST_F(UiFixture, DropLooksBeneathLooseThingsButNotThroughADimmer) {
    Node* place = imageBox(canvasNode, "Place", {600, 600, 200, 200});
    logOn(place);
    for (float x : {720.f, 740.f}) imageBox(canvasNode, "Loose", {x, 650, 100, 100})->add<LooseThing>();
    Node* item = imageBox(canvasNode, "Item", {100, 100, 100, 100});
    logOn(item)->onEvent = [item](const std::string& e, PointerEventData&) {
        if (e == "down") item->get<Image>()->raycastTarget = false;
    };
    drag({150, 150}, {760, 700});
    EXPECT_THAT(without({"drag", "enter", "exit"}),
                ElementsAre("Item:down", "Item:beginDrag", "Item:up", "Place:drop", "Item:endDrag"));

    log.clear();
    item->get<Image>()->raycastTarget = true;
    item->setPosition({100, 100, 0});
    imageBox(canvasNode, "Dimmer", {0, 0, 1080, 1920});
    item->setAsLastSibling();
    drag({150, 150}, {760, 700});
    EXPECT_THAT(without({"drag", "enter", "exit"}),
                ElementsAre("Item:down", "Item:beginDrag", "Item:up", "Item:endDrag"));
}

// The pointer enters the stain twice during one press, first before and then after the drag has
// begun. pointerDrag must name the cloth both times; only the dragging flag differs.
TEST_F(UiFixture, PointerEnterWhileHoldingTellsWhatIsDragged) {
    Node* stain = imageBox(canvasNode, "Stain", {300, 0, 100, 100});
    std::vector<std::pair<Node*, bool>> enters;  // (dragged element, drag begun)
    logOn(stain)->onEvent = [&](const std::string& e, PointerEventData& d) {
        if (e == "enter") enters.push_back({d.pointerDrag.get(), d.dragging});
    };
    Node* cloth = imageBox(canvasNode, "Cloth", {0, 0, 100, 100});
    logOn(cloth);
    // Pressed on the cloth (a drag handler) and moved straight onto the stain in one step: the drag
    // has not begun when the stain is entered, yet the cloth is what is held.
    down({50, 50});
    move({350, 50});
    move({360, 50});
    // This point lies above both boxes, so the pointer leaves the stain and the next move enters
    // it afresh.
    move({50, 300});
    move({350, 40});
    up({350, 40});
    // ASSERT, because the lines below index both entries.
    ASSERT_EQ(enters.size(), 2u);
    EXPECT_EQ(enters[0].first, cloth);
    EXPECT_FALSE(enters[0].second);
    EXPECT_EQ(enters[1].first, cloth);
    EXPECT_TRUE(enters[1].second);
    // Pointer 0 is the id that send uses by default; its state is gone once it has been released.
    EXPECT_EQ(EventSystem::current()->pointer(0), nullptr);
}

TEST_F(UiFixture, ClickOnlyWhenReleasedOnThePressedElement) {
    Node* a = imageBox(canvasNode, "A", {0, 0, 100, 100});
    Node* b = imageBox(canvasNode, "B", {200, 0, 100, 100});
    int clicksA = 0, clicksB = 0;
    a->add<Button>()->onClick.add([&] { ++clicksA; });
    b->add<Button>()->onClick.add([&] { ++clicksB; });
    down({50, 50});
    up({250, 50});
    // The counts only go up, so a sum of 0 shows that neither button was clicked.
    EXPECT_EQ(clicksA + clicksB, 0);
    down({50, 50});
    // A small move that stays on the pressed element does not cost it the click.
    move({60, 60});
    up({55, 50});
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    // Selection stays with the pressed element after the release.
    EXPECT_EQ(EventSystem::current()->currentSelected(), a);
}

// Tries both switches in turn: the button's own flag, then the flag of a group on the canvas above
// it. The click counts only once both are on, and the tint then returns to white.
TEST_F(UiFixture, NonInteractableButtonIgnoresClicksAndLooksDisabled) {
    Node* n = imageBox(canvasNode, "LvlBtn", {0, 0, 100, 100});
    auto* button = n->add<Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });
    button->interactable = false;
    tap({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(n->get<Image>()->stateTint, button->disabledColor);

    button->interactable = true;
    auto* group = canvasNode->add<CanvasGroup>();
    group->interactable = false;  // a group above switches its controls off too
    tap({50, 50});
    EXPECT_EQ(clicks, 0);

    group->interactable = true;
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(n->get<Image>()->stateTint, Color::white());
}

TEST_F(UiFixture, ButtonShowsThePressWhileHeld) {
    Node* n = imageBox(canvasNode, "Btn", {0, 0, 100, 100});
    auto* button = n->add<Button>();
    down({50, 50});
    // down has already run one step; the second shows that the tint lasts while the pointer is
    // held.
    engine.step(1);
    EXPECT_EQ(n->get<Image>()->stateTint, button->pressedColor);
    up({50, 50});
    // The release step alone must restore the tint, so there is no gradual fade back.
    EXPECT_EQ(n->get<Image>()->stateTint, Color::white());
}

TEST_F(UiFixture, CanvasGroupThatDoesNotBlockLetsThePointerThrough) {
    Node* below = imageBox(canvasNode, "Below", {0, 0, 400, 400});
    int clicks = 0;
    below->add<Button>()->onClick.add([&] { ++clicks; });
    Node* panel = imageBox(canvasNode, "Panel", {0, 0, 400, 400});
    imageBox(panel, "PanelChild", {0, 0, 200, 200});
    auto* group = panel->add<CanvasGroup>();

    // The child is the topmost image at this point, but the group sits on its parent. Switching
    // blocking off there must let the pointer through the whole subtree, not just the panel's own
    // image.
    EXPECT_EQ(EventSystem::current()->raycast({100, 100}), panel->child(0));
    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::current()->raycast({100, 100}), below);
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
    panel->setActive(false);
    // Blocking is turned on again so that only the inactive state can explain why the panel is
    // passed over.
    group->blocksRaycasts = true;
    EXPECT_EQ(EventSystem::current()->raycast({100, 100}), below);  // inactive nodes catch nothing
}

TEST_F(UiFixture, AlphaThresholdPassesSeeThroughPixelsToWhatIsBeneath) {
    Node* below = imageBox(canvasNode, "Below", {0, 0, 200, 100});
    Node* top = imageBox(canvasNode, "Top", {0, 0, 200, 100});
    // 2 x 1 picture: left pixel transparent, right pixel at 60 % alpha.
    top->get<Image>()->sprite = makeSprite("half", 2, 1, {255, 0, 0, 0, 255, 0, 0, 153});
    struct Case { float threshold; Vec2 point; Node* expected; };
    // The picture is stretched over 200 px, so x = 50 samples the left pixel with alpha 0 and x =
    // 150 the right one with 153 / 255 = 0.6. At threshold 0 even a clear pixel catches the
    // pointer; at 0.7 the right one lets it through too.
    for (const Case& c : {Case{0, {50, 50}, top}, Case{0.5f, {50, 50}, below}, Case{0.5f, {150, 50}, top},
                          Case{0.7f, {150, 50}, below}}) {
        top->get<Image>()->alphaHitTestMinimumThreshold = c.threshold;
        EXPECT_EQ(EventSystem::current()->raycast(c.point), c.expected) << c.threshold << " at " << c.point.x;
    }
}

TEST_F(UiFixture, MaskClipsHitsToItsShape) {
    Node* background = imageBox(canvasNode, "Background", {0, 0, 1080, 1920});
    Node* viewport = imageBox(canvasNode, "Viewport", {100, 100, 200, 200});
    viewport->add<Mask>()->showMaskGraphic = false;
    // On the canvas this covers y = -200 to 600, while the mask shows only 100 to 300. The points
    // at y = 450 and y = 50 thus lie inside the content but outside the mask.
    Node* content = imageBox(viewport, "Content", {0, -300, 200, 800});  // reaches far outside
    EXPECT_EQ(EventSystem::current()->raycast({150, 150}), content);
    EXPECT_EQ(EventSystem::current()->raycast({150, 450}), background);
    EXPECT_EQ(EventSystem::current()->raycast({150, 50}), background);
    // A round mask picture: its see-through corner clips too.
    viewport->get<Image>()->sprite = makeSprite("round", 2, 2, {0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255});
    EXPECT_EQ(EventSystem::current()->raycast({120, 280}), background);  // top left pixel is clear
    EXPECT_EQ(EventSystem::current()->raycast({280, 280}), content);
}

TEST_F(UiFixture, LaterCanvasesAndHigherSortOrdersAreOnTop) {
    imageBox(canvasNode, "Low", {0, 0, 100, 100});
    Node* overlayCanvas = engine.scenes().sceneRoot().addChild("Overlay");
    auto* overlay = overlayCanvas->add<Canvas>();
    Node* high = imageBox(overlayCanvas, "High", {0, 0, 100, 100});
    EXPECT_EQ(EventSystem::current()->raycast({50, 50}), high);
    // Sorting order outranks the order in the tree: the later canvas now lies beneath the first.
    overlay->sortingOrder = -1;
    EXPECT_EQ(EventSystem::current()->raycast({50, 50})->name(), "Low");
}

}  // namespace
