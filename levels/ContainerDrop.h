#pragma once
// A container: takes items of its own name dropped close enough to it (an "Empty" one takes the name
// of the first item put in) and counts as one placement while it holds exactly `ChildCount` children.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

class GameController;
class ItemDrag;

class ContainerDrop : public engine::Component, public engine::IDropHandler {
    ENGINE_COMPONENT(ContainerDrop)
public:
    int boundary = 0;
    int ChildCount = 0;

    // The container counts while it is full: set by the drop that fills it, cleared when a child leaves.
    bool isCounted() const { return counted_; }
    // An item left this container: it is no longer full.
    void childLeft();
    // Lays what it holds out inside itself (items slide there), side by side or in two rows, so
    // nothing spills over its edges and each thing shows.
    void arrange();
    // An item taken out of this container was refused elsewhere: it comes back in.
    void takeBack(engine::Node& item, ItemDrag& drag);

    void onDrop(engine::PointerEventData& eventData) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<ContainerDrop>& t);

private:
    void take(engine::Node& item, ItemDrag& drag);

    engine::Weak<engine::Node> item;
    engine::Weak<ItemDrag> itemDrag;
    engine::Weak<GameController> gameController;
    bool counted_ = false;
};
