#pragma once
// The full-screen drop target behind the shelves: an item dropped anywhere off the shelves flies
// back to the place it was picked up from.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

class DragObject;

class DropBackground : public engine::Component, public engine::IDropHandler {
    ENGINE_COMPONENT(DropBackground)
public:
    engine::Weak<engine::Node> dropped;
    engine::Weak<DragObject> draggableItem;

    void onDrop(engine::PointerEventData& eventData) override;
    static void describe(engine::TypeBuilder<DropBackground>& t);
};
