#pragma once
// A slot of a row. A row is a node whose first `totalPlaces` children are its slots; items dropped
// into it are appended after them. A row whose slots all hold items of one name is "Completed" and
// counts as one placement.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

class GameController;

namespace SameItemSort {

class ItemDrop : public engine::Component, public engine::IDropHandler {
    ENGINE_COMPONENT_NAMED(ItemDrop, "SameItemSort.ItemDrop")
public:
    int totalChild_Place = 0;
    int totalPlaces = 0;
    bool isDrop = false;

    // The row holds items of one name in all its slots.
    bool AreSame(engine::Node* parent) const;

    void onDrop(engine::PointerEventData& eventData) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<ItemDrop>& t);

private:
    engine::Weak<GameController> gameController;
};

}  // namespace SameItemSort
