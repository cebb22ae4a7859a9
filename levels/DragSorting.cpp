/*
 * Picks up, drags and releases a sortable item, and remembers the bin that took it. A press gives
 * a sorted item its category name back and uncounts it, yet keeps its bin, so that a tap or a
 * refusal elsewhere can sort it in there again. The order matters: the release comes first, then
 * the drop, then the end of the drag, which forgets the bin unless the item was sorted again.
 */
#include "levels/DragSorting.h"

#include "app/SoundsManager.h"
#include "levels/DropSorting.h"
#include "levels/GameController.h"
#include "platform/ui/Image.h"

using namespace engine;

void DragSorting::awake() {
    canvasGroup.reset(get<CanvasGroup>());
    gameController.reset(GameController::current());
    SiblingIndex = node().siblingIndex();
    if (isTrancsperancy)
        if (auto* image = get<Image>()) image->alphaHitTestMinimumThreshold = 0.5f;
    grip.attach(node(), isrotaion);
    category_ = node().name();
}

void DragSorting::start() {
    if (!gameController) gameController.reset(GameController::current());
}

bool DragSorting::playing() const { return gameController && gameController->islvlPlaying; }

void DragSorting::onPointerDown(PointerEventData& eventData) {
    if (!playing()) return;
    SoundsManager::play(Sound::Pick);
    grip.grab(eventData.position);
    grip.lift();
    if (canvasGroup) {
        canvasGroup->alpha = 0.75f;
        canvasGroup->blocksRaycasts = false;
    }
    node().setLocalScale(Vec3{1.1f, 1.1f, 1.1f});
    node().setAsLastSibling();
    node().setLocalEulerAngles(grip.restAngle());

    dragged = false;
    // A loose item forgets any earlier bin, or a refusal would send it there instead of to where
    // it was picked up.
    if (node().name() != "Placed") sortedIn.reset();
    if (node().name() == "Placed") {
        // Bins match and count an item by its current name, so the category must be back before
        // any drop or return.
        node().setName(category_);
        gameController->progress().unplace(category_);
    }
}

void DragSorting::onPointerUp(PointerEventData&) {
    // Back into its group before the drop is delivered: a bin puts it below its loose neighbours.
    grip.lower();
    if (!playing()) return;
    node().setLocalEulerAngles(grip.releaseAngle());
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
    node().setLocalScale(Vec3::one());
    // Pressed and let go without a drag: it never left its bin. After a drag the bin is known
    // until the drag ends (a refusing bin sends it back there).
    if (dragged) return;
    DropSorting* bin = sortedIn.get();
    // Cleared before sort, which sets it again through sortedInto; the other way round the bin
    // would be lost.
    sortedIn.reset();
    if (bin) bin->sort(node());
}

void DragSorting::refused() {
    if (DropSorting* bin = sortedIn.get()) bin->sort(node());
    else grip.goBack();
}

void DragSorting::sortedInto(DropSorting& bin) { sortedIn.reset(&bin); }

void DragSorting::onBeginDrag(PointerEventData&) {
    dragged = true;
    if (playing()) isdragging = true;
}

void DragSorting::onDrag(PointerEventData& eventData) {
    if (playing()) grip.follow(eventData.position, gameController->playArea());
}

void DragSorting::onEndDrag(PointerEventData&) {
    // Cleared even when play has stopped, so a finished drag does not go on wiping buttons.
    isdragging = false;
    if (node().name() != "Placed") sortedIn.reset();
}

void DragSorting::onDrop(PointerEventData& eventData) {
    // The event still carries the dropped item, so the bin judges that one, not this.
    if (DropSorting* bin = sortedIn.get(); bin && node().name() == "Placed") bin->onDrop(eventData);
}

void DragSorting::describe(TypeBuilder<DragSorting>& t) {
    t.field("isrotaion", &DragSorting::isrotaion);
    t.field("isTrancsperancy", &DragSorting::isTrancsperancy);
}

ENGINE_REGISTER_COMPONENT(DragSorting)
