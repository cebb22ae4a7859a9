#include "levels/SameItemSort/ItemDrag.h"

#include "app/SoundsManager.h"
#include "levels/GameController.h"
#include "levels/SameItemSort/ItemDrop.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

using namespace engine;

namespace SameItemSort {

void ItemDrag::awake() {
    gameController.reset(GameController::current());
    canvasGroup.reset(get<CanvasGroup>());
    // Upright: the rest angle is zero, whatever angle the item has now.
    grip.attach(node(), true);
    // The loose items' parent is in the level object, which may not be in the scene yet: look from
    // the item's own root first.
    Node* root = node().root();
    Node* container = root ? (root->name() == "Item Container" ? root : root->findDeep("Item Container")) : nullptr;
    itemContainer.reset(container);
}

void ItemDrag::start() {
    // A second try for whatever awake() could not find, this time through the controller's current
    // level.
    if (!gameController) gameController.reset(GameController::current());
    if (!itemContainer) {
        if (Node* level = gameController ? gameController->CurrentLevel.get() : nullptr)
            itemContainer.reset(level->findDeep("Item Container"));
        if (!itemContainer) Log::error("SameItemSort.ItemDrag " + node().path() + ": no \"Item Container\" in the level");
    }
}

bool ItemDrag::playing() const { return gameController && gameController->islvlPlaying; }

void ItemDrag::onPointerDown(PointerEventData& eventData) {
    if (playing()) grip.grab(eventData.position);
}

void ItemDrag::onBeginDrag(PointerEventData&) {
    if (!playing()) return;
    SoundsManager::play(Sound::Pick);
    node().setLocalScale(Vec3{1.1f, 1.1f, 0});
    if (canvasGroup) {
        canvasGroup->alpha = 0.75f;
        canvasGroup->blocksRaycasts = false;
    }
    Node* parent = node().parent();
    if (!parent) return;
    // Drawn above its whole level while held; its row (or the loose items' container) is
    // remembered as where it lies.
    itemParent.reset(parent);
    grip.lift();
    if (isPlaced) {
        isPlaced = false;
        if (Node* slot = parent->child(size_t(placedindex)))
            if (auto* drop = slot->get<ItemDrop>()) drop->isDrop = false;
    }
    if (parent->name() == "Completed") {
        parent->setName("Uncompleted");
        gameController->progress().uncountOne();
    }
}

void ItemDrag::onDrag(PointerEventData& eventData) {
    if (!playing()) return;
    grip.follow(eventData.position, gameController->playArea());
    Node* parent = itemParent.get();
    if (!parent || !itemPlaced) return;
    Vec3 a = node().position(), b = parent->position();
    if (Vec2::distance(a.xy(), b.xy()) > 25 && itemContainer) {
        // Out of its row: let go anywhere else, it lies with the loose items.
        if (grip.lifted()) grip.rehome(*itemContainer);
        else node().setParent(itemContainer.get(), true);
        itemParent.reset(itemContainer.get());
        itemPlaced = false;
    }
}

void ItemDrag::onEndDrag(PointerEventData&) {
    // Into the row that took it, or back where it lies loose.
    grip.lower();
    node().setLocalScale(Vec3{1, 1, 0});
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
}

void ItemDrag::describe(TypeBuilder<ItemDrag>&) {}

ENGINE_REGISTER_COMPONENT(ItemDrag)

}  // namespace SameItemSort
