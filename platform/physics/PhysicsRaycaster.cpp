/*
 * Maps the pointer into the world and reports the one collider that physics finds topmost there.
 */
#include "platform/physics/PhysicsRaycaster.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace engine {

bool PhysicsRaycaster::raycast(Vec2 screenPoint, RaycastHit& hit, PassOver passOver) {
    Camera* cam = Camera::main();
    // Without a main camera the screen point itself serves as the world point.
    Collider2D* c = physics_.overlapPoint(cam ? cam->screenToWorldPoint(screenPoint) : screenPoint);
    if (!c) return false;
    // An ancestor that is passed over rules the collider out too.
    for (Node* n = &c->node(); n; n = n->parent())
        if (passedOver(n, passOver)) return false;
    hit.node = &c->node();
    hit.depth = c->node().position().z;
    return true;
}

}  // namespace engine
