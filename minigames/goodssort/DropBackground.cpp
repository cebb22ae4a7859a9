/*
 * Sends an item dropped off the shelves home. Marking the drop handled comes first in effect:
 * without it the item's own onEndDrag would call returnHome and play the drop sound a second time.
 */
#include "minigames/goodssort/DropBackground.h"

#include "app/SoundsManager.h"
#include "app/TransitionEffect.h"
#include "minigames/goodssort/DragObject.h"

using namespace engine;

void DropBackground::onDrop(PointerEventData& eventData) {
    if (!TransitionEffect::IsGameStart) return;
    Node* item = eventData.pointerDrag.get();
    DragObject* drag = item ? item->get<DragObject>() : nullptr;
    if (!drag || !drag->isDragging()) return;
    dropped.reset(item);
    draggableItem.reset(drag);
    drag->markDropHandled();
    item->setAsLastSibling();
    drag->returnHome();
    SoundsManager::play(Sound::Drop);
}

void DropBackground::describe(TypeBuilder<DropBackground>&) {}

ENGINE_REGISTER_COMPONENT(DropBackground)
