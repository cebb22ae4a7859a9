#pragma once
// Lets the event system pick world colliders: UI pointer handlers (down, click, drag, drop) on a node
// with a collider work as they do on UI elements. The nearest collider (lowest z) under the pointer
// wins, seen through the main camera.
#include "platform/input/Raycaster.h"

namespace engine {

class Physics2D;

class PhysicsRaycaster : public Raycaster {
public:
    explicit PhysicsRaycaster(Physics2D& physics) : physics_(physics) {}
    // Only the nearest collider is asked: one passed over hides what lies beneath it.
    bool raycast(Vec2 screenPoint, RaycastHit& hit, PassOver passOver) override;

private:
    Physics2D& physics_;
};

}  // namespace engine
