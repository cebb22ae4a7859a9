/*
 * Decides what happens to a dropped GarbageDrag item: another name sends it back, a matching one
 * shrinks it and makes it a child of the bin.
 */
#include "levels/GarbageDrop.h"

#include "app/SoundsManager.h"
#include "levels/GameController.h"
#include "levels/GarbageDrag.h"
#include "platform/tween/Tween.h"

using namespace engine;

void GarbageDrop::awake() { gameController.reset(GameController::current()); }

void GarbageDrop::start() {
    if (!gameController) gameController.reset(GameController::current());
}

void GarbageDrop::onDrop(PointerEventData& eventData) {
    Node* item = eventData.pointerDrag.get();
    auto* drag = item ? item->get<GarbageDrag>() : nullptr;
    if (!drag || !gameController) return;
    if (item->name() != node().name()) {
        drag->refused();
        return;
    }
    // An item already in this bin (still shrinking into it) is not counted twice.
    if (item->parent() == &node()) return;
    SoundsManager::play(Sound::Throw);
    drag->thrown();
    Tween::scale(item, Vec3{0, 0, 0}, 0.5f).ease(Ease::Linear);
    item->setParent(&node(), true);
    // Tested after the item has joined, and for equality, so filling up counts once: with
    // Totalchilds 3 the third child counts and a fourth would not.
    if (int(node().childCount()) == Totalchilds) {
        gameController->progress().countOne();
    }
}

void GarbageDrop::describe(TypeBuilder<GarbageDrop>& t) { t.field("Totalchilds", &GarbageDrop::Totalchilds); }

ENGINE_REGISTER_COMPONENT(GarbageDrop)
