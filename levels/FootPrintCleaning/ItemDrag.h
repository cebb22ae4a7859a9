#pragma once
// A thing of a wiping level that can be moved out of the way freely; it takes no part in the count.
#include "levels/ItemGrip.h"
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

namespace FootPrintCleaning {

class ItemDrag : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
    ENGINE_COMPONENT_NAMED(ItemDrag, "FootPrintCleaning.ItemDrag")
public:
    // Drawn above its whole level while it is carried.
    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;
    void awake() override;
    static void describe(engine::TypeBuilder<ItemDrag>& t);

private:
    ItemGrip grip;
};

}  // namespace FootPrintCleaning
