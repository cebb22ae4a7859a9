#include "levels/FootPrintCleaning/ItemDrag.h"

#include "app/SoundsManager.h"

using namespace engine;

namespace FootPrintCleaning {

void ItemDrag::onDrag(PointerEventData& eventData) {
    if (SoundsManager::controller) SoundsManager::controller->PickSound();
    node().setPosition(Vec3{eventData.position.x, eventData.position.y, 0});
}

void ItemDrag::describe(TypeBuilder<ItemDrag>&) {}

ENGINE_REGISTER_COMPONENT(ItemDrag)

}  // namespace FootPrintCleaning
