#include "levels/FootPrintCleaning/ClothDrag.h"

#include "app/SoundsManager.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace FootPrintCleaning {

// A level left in the middle of a wipe must not leave the next level's stains wiping by themselves.
void ClothDrag::awake() { isDragging = false; }
void ClothDrag::onDestroy() { isDragging = false; }

void ClothDrag::catchesPointer(bool on) {
    if (auto* image = get<Image>()) image->raycastTarget = on;
}

void ClothDrag::onBeginDrag(PointerEventData&) {
    pos = node().position().xy();
    SoundsManager::play(Sound::Pick);
}

void ClothDrag::onDrag(PointerEventData& eventData) {
    isDragging = true;
    node().setPosition(Vec3{eventData.position.x, eventData.position.y, 0});
    catchesPointer(false);
}

void ClothDrag::onEndDrag(PointerEventData&) {
    isDragging = false;
    node().setPosition(Vec3{pos.x, pos.y, 0});
    catchesPointer(true);
}

void ClothDrag::describe(TypeBuilder<ClothDrag>&) {}

ENGINE_REGISTER_COMPONENT(ClothDrag)

}  // namespace FootPrintCleaning
