#include "levels/ContainerDrop.h"

#include <algorithm>
#include <cmath>

#include "app/SoundsManager.h"
#include "levels/GameController.h"
#include "levels/ItemDrag.h"
#include "platform/tween/Tween.h"

using namespace engine;

void ContainerDrop::awake() { gameController.reset(GameController::current()); }

void ContainerDrop::start() {
    if (!gameController) gameController.reset(GameController::current());
}

void ContainerDrop::onDrop(PointerEventData& eventData) {
    Node* dropped = eventData.pointerDrag.get();
    ItemDrag* drag = dropped ? dropped->get<ItemDrag>() : nullptr;
    // Once the level is over (or before it is live) nothing goes in or out.
    if (!drag || !gameController || !gameController->islvlPlaying) return;
    item.reset(dropped);
    itemDrag.reset(drag);
    // Measured in one space (the canvas): items and containers may sit under different parents.
    float d = ItemDrag::distanceBetween(node(), *dropped);
    bool close = d < float(boundary);

    if (node().name() == dropped->name()) {
        if (close && !drag->itemPlaced) take(*dropped, *drag);
    } else if (node().name() == "Empty") {
        if (close && !drag->itemPlaced) {
            node().setName(dropped->name());
            take(*dropped, *drag);
        }
    }
    if (!drag->itemPlaced) {
        Tween::shakePosition(&node(), Vec3{25, 0, 0}, 0.25f);
        drag->refused();
    }
}

void ContainerDrop::takeBack(Node& dropped, ItemDrag& drag) {
    // It was the only thing in here: the container is named after it again.
    if (node().name() == "Empty") node().setName(dropped.name());
    take(dropped, drag);
}

void ContainerDrop::take(Node& dropped, ItemDrag& drag) {
    SoundsManager::play(Sound::Drop);
    drag.itemPlaced = true;
    dropped.setParent(&node(), true);
    arrange();
    // Counted once, on the drop that makes it hold exactly its number of children.
    if (!counted_ && int(node().childCount()) == ChildCount) {
        counted_ = true;
        gameController->progress().countOne();
    }
}

void ContainerDrop::arrange() {
    const size_t n = node().childCount();
    if (n == 0) return;
    const float width = node().size().x;
    float itemWidth = 0;
    for (auto& child : node().children()) itemWidth = std::max(itemWidth, child->size().x);
    // Two side by side; more in two rows, the later ones in front, half an item's height apart. The
    // wider row fits the box's front (85% of its picture's width), made smaller only when it would not.
    const size_t back = n <= 2 ? n : (n + 1) / 2;
    const float scale = itemWidth > 0 ? std::min(1.0f, 0.85f * width / (float(back) * itemWidth)) : 1;
    const float step = itemWidth * scale;
    for (size_t i = 0; i < n; ++i) {
        const bool front = i >= back;
        const size_t inRow = front ? n - back : back, k = front ? i - back : i;
        const float x = (float(k) - float(inRow - 1) / 2) * step;
        const float y = n <= 2 ? -std::abs(x) * 0.15f : (front ? -0.22f : 0.22f) * step;
        Node* child = node().child(i);
        child->setLocalScale(Vec3{scale, scale, child->localScale().z});
        const Vec2 at = node().transformPoint(Vec2{x, y});
        Tween::move(child, Vec3{at.x, at.y, child->position().z}, 0.3f).ease(Ease::OutCubic);
    }
}

void ContainerDrop::childLeft() {
    if (!counted_) return;
    counted_ = false;
    gameController->progress().uncountOne();
}

void ContainerDrop::describe(TypeBuilder<ContainerDrop>& t) {
    t.field("boundary", &ContainerDrop::boundary);
    t.field("ChildCount", &ContainerDrop::ChildCount);
}

ENGINE_REGISTER_COMPONENT(ContainerDrop)
