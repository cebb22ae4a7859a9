/*
 * Takes an item dropped on a free slot, moves it into the slot's row and checks whether that
 * completes the row. ItemDrag undoes this when the item is picked up again: it frees the slot
 * through placedindex and takes the count back if the row was complete.
 */
#include "levels/SameItemSort/ItemDrop.h"

#include "app/SoundsManager.h"
#include "levels/GameController.h"
#include "levels/SameItemSort/ItemDrag.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace SameItemSort {

void ItemDrop::awake() { gameController.reset(GameController::current()); }

void ItemDrop::start() {
    if (!gameController) gameController.reset(GameController::current());
}

// Compares the children after the slots with the first of them. With totalPlaces 3 and
// totalChild_Place 6 it reads indices 3 to 5 and needs three equal names.
bool ItemDrop::AreSame(Node* parent) const {
    if (!parent || totalPlaces >= totalChild_Place) return false;
    Node* firstItem = parent->child(size_t(totalPlaces));
    if (!firstItem) return false;
    int same = 0;
    for (int i = totalPlaces; i < totalChild_Place; ++i) {
        Node* n = parent->child(size_t(i));
        if (n && n->name() == firstItem->name()) ++same;
        if (same == totalPlaces) return true;
    }
    return false;
}

void ItemDrop::onDrop(PointerEventData& eventData) {
    Node* item = eventData.pointerDrag.get();
    auto* drag = item ? item->get<ItemDrag>() : nullptr;
    Node* row = node().parent();
    // Once the level is over (or before it is live) rows take nothing.
    if (!drag || !row || !gameController || !gameController->islvlPlaying || isDrop) return;
    SoundsManager::play(Sound::Drop);
    isDrop = true;
    item->setParent(row, true);
    // Keeps the slots at the front of the row, where AreSame() and placedindex expect them.
    item->setAsLastSibling();
    Tween::move(item, node().position(), 0.5f).ease(Ease::Spring);
    node().setName(item->name());
    drag->itemPlaced = true;
    drag->isPlaced = true;
    // ItemDrag looks the slot up by this index to clear its isDrop.
    drag->placedindex = node().siblingIndex();
    if (int(row->childCount()) >= totalChild_Place && AreSame(row)) {
        gameController->progress().countOne();
        // The name serves as a flag: ItemDrag reads it to know that a pick-up must uncount the
        // row.
        row->setName("Completed");
    }
}

void ItemDrop::describe(TypeBuilder<ItemDrop>& t) {
    t.field("totalChild_Place", &ItemDrop::totalChild_Place);
    t.field("totalPlaces", &ItemDrop::totalPlaces);
}

ENGINE_REGISTER_COMPONENT(ItemDrop)

}  // namespace SameItemSort
