#pragma once
// An item of a row level: any item fits any free slot of a row (ItemDrop); dragged out of its row it
// goes back to the level's "Item Container".
#include "levels/ItemGrip.h"
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"

class GameController;

namespace SameItemSort {

class ItemDrag : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
    ENGINE_COMPONENT_NAMED(ItemDrag, "SameItemSort.ItemDrag")
public:
    bool itemPlaced = false;
    bool isPlaced = false;
    int placedindex = 0;

    // The grip point is taken when the finger lands, as for every tidy-level item.
    void onPointerDown(engine::PointerEventData& eventData) override;
    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<ItemDrag>& t);

private:
    bool playing() const;

    engine::Weak<GameController> gameController;
    engine::Weak<engine::CanvasGroup> canvasGroup;
    engine::Weak<engine::Node> itemParent;
    engine::Weak<engine::Node> itemContainer;
    ItemGrip grip;
};

}  // namespace SameItemSort
