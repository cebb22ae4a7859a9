#pragma once
// An item that goes into a container (ContainerDrop). It follows the finger directly; pulled more
// than 165 units away from its container it leaves it at once and lies loose on the level.
#include "levels/ItemGrip.h"
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"

class ContainerDrop;
class GameController;

class ItemDrag : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
    ENGINE_COMPONENT(ItemDrag)
public:
    bool itemPlaced = false;
    // A container refused it: back into the container it was taken out of, or back to where it was
    // picked up.
    void refused();

    // How far apart two nodes' pivots are on the canvas.
    static float distanceBetween(const engine::Node& a, const engine::Node& b);

    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<ItemDrag>& t);

private:
    bool playing() const;
    // Takes the item out of its container (and the container out of the count when it was full).
    void leave(engine::Node& from);

    engine::Weak<GameController> gameController;
    engine::Weak<engine::CanvasGroup> canvasGroup;
    engine::Weak<engine::Node> container;
    engine::Weak<ContainerDrop> takenOutOf;  // during a drag: the container it was in when picked up
    ItemGrip grip;
};
