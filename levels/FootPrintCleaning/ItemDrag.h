#pragma once
// A thing of a wiping level that can be moved out of the way freely; it takes no part in the count.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

namespace FootPrintCleaning {

class ItemDrag : public engine::Component, public engine::IDragHandler {
    ENGINE_COMPONENT_NAMED(ItemDrag, "FootPrintCleaning.ItemDrag")
public:
    void onDrag(engine::PointerEventData& eventData) override;
    static void describe(engine::TypeBuilder<ItemDrag>& t);
};

}  // namespace FootPrintCleaning
