#pragma once
// The cloth of a stain-wiping level: dragged over the stains it wipes them (CleaningStains), let go
// it returns to where it rests.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

namespace FootPrintCleaning {

class ClothDrag : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
    ENGINE_COMPONENT_NAMED(ClothDrag, "FootPrintCleaning.ClothDrag")
public:
    // The cloth is being dragged (one cloth per level; every stain reads it).
    static inline bool isDragging = false;

    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;

    void awake() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<ClothDrag>& t);

private:
    void catchesPointer(bool on);

    engine::Vec2 pos;
};

}  // namespace FootPrintCleaning
