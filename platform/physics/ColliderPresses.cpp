/*
 * Turns pointer 0's events into press calls on world colliders. pressed_ carries the collider from
 * its down to its up across frames, weakly, so one destroyed in between ends the press silently; a
 * down on empty space clears it.
 */
#include "platform/physics/ColliderPresses.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace engine {

Vec2 ColliderPresses::toWorld(Vec2 canvas) {
    // Without a camera the colliders live in canvas pixels.
    Camera* cam = Camera::main();
    return cam ? cam->screenToWorldPoint(canvas) : canvas;
}

void ColliderPresses::send(Collider2D& collider, void (*call)(IColliderPressHandler&)) {
    std::vector<IColliderPressHandler*> list;
    collider.handlers(list);
    // The list can hold disabled handlers; they are filtered at the moment of the call, since an
    // earlier handler may switch off a later one.
    for (auto* h : list)
        if (auto* c = dynamic_cast<Component*>(h); c && c->alive() && c->isActiveAndEnabled()) call(*h);
}

void ColliderPresses::processInput(Engine& engine, Physics2D& physics) {
    bool wentDown = false;
    for (const InputEvent& e : engine.input().frameEvents()) {
        if (e.pointerId != 0) continue;
        if (e.type == InputEvent::Type::PointerDown) {
            wentDown = true;
            Collider2D* hit = physics.overlapPoint(toWorld(e.position));
            pressed_.reset(hit);
            if (hit) send(*hit, [](IColliderPressHandler& h) { h.onMouseDown(); });
        } else if (e.type == InputEvent::Type::PointerUp) {
            Collider2D* pressed = pressed_.get();
            pressed_.reset();
            if (!pressed) continue;
            send(*pressed, [](IColliderPressHandler& h) { h.onMouseUp(); });
            // An onMouseUp handler may have destroyed the collider, so it is checked before the
            // second lookup.
            if (pressed->alive() && physics.overlapPoint(toWorld(e.position)) == pressed)
                send(*pressed, [](IColliderPressHandler& h) { h.onMouseUpAsButton(); });
        }
    }
    // Held frames send a drag even without movement, but not the frame of the press itself.
    if (!wentDown && engine.input().pointerHeld())
        if (Collider2D* pressed = pressed_.get()) send(*pressed, [](IColliderPressHandler& h) { h.onMouseDrag(); });
}

}  // namespace engine
