#include "levels/FootPrintCleaning/ItemDrag.h"

#include "app/SoundsManager.h"
#include "levels/ItemGrip.h"

using namespace engine;

namespace FootPrintCleaning {

void ItemDrag::awake() { grip.attach(node(), true); }

void ItemDrag::onBeginDrag(PointerEventData&) { grip.lift(); }

void ItemDrag::onEndDrag(PointerEventData&) { grip.lower(); }

void ItemDrag::onDrag(PointerEventData& eventData) {
    SoundsManager::play(Sound::Pick);
    // Wholly inside the play area, so it can always be picked up again.
    ItemGrip::centreUnder(node(), eventData.position);
}

void ItemDrag::describe(TypeBuilder<ItemDrag>&) {}

ENGINE_REGISTER_COMPONENT(ItemDrag)

}  // namespace FootPrintCleaning
