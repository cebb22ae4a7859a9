/*
 * Moves a pressed puzzle piece with the pointer and sets its size. Pointer_Down clears the shared
 * isdragging flag, dragObjects sets it, and Pointer_Up reads it to tell a tap from a drag.
 */
#include "minigames/jigsaw/Drag.h"

#include "app/SoundsManager.h"
#include "app/TransitionEffect.h"
#include "minigames/jigsaw/Compare.h"
#include "minigames/jigsaw/DiagramCreation.h"
#include "platform/core/Engine.h"

using namespace engine;

void Drag::Pointer_Down() {
    isdragging = false;
    SoundsManager::play(Sound::Pick);
}

void Drag::dragObjects() {
    if (!TransitionEffect::IsGameStart) return;
    isdragging = true;
    // The held piece is drawn above every other piece.
    Node* slot = node().parent();
    Node* row = slot ? slot->parent() : nullptr;
    // Both levels are raised: the slot's order counts only within its row, so the row must come
    // last too.
    if (row) row->setAsLastSibling();
    if (slot) slot->setAsLastSibling();
    const float held = DiagramCreation::instance ? DiagramCreation::instance->boardScale() : 1;
    node().setLocalScale({held, held, 1});
    Vec2 pointer = input().pointerPosition();
    node().setPosition({pointer.x, pointer.y, node().position().z});
    if (auto* piece = get<Compare>()) piece->preview();
}

void Drag::Pointer_Up() {
    SoundsManager::play(Sound::Drop);
    // Half size is for a piece pressed below y 100 and not dragged.
    if (!isdragging && input().pointerPosition().y < 100) node().setLocalScale({0.5f, 0.5f, 0.5f});
}

void Drag::describe(TypeBuilder<Drag>& t) {
    t.op("Pointer_Down", &Drag::Pointer_Down);
    t.op("dragObjects", &Drag::dragObjects);
    t.op("Pointer_Up", &Drag::Pointer_Up);
}

ENGINE_REGISTER_COMPONENT(Drag)
