/*
 * Looks afresh on each call at the point under the cell's centre; both results are cleared first,
 * so without a physics world, or over a collider not tagged "Empty", they stay cleared.
 */
#include "minigames/jigsaw/ColliderCollision.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

void ColliderCollision::CheckNow() {
    otherObj.reset();
    isReplaceable = false;
    Physics2D* physics = Physics2D::current();
    if (!physics) return;
    Vec3 at = node().position();
    Collider2D* hit = physics->overlapPoint({at.x, at.y});
    if (!hit || !hit->node().compareTag("Empty")) return;
    isReplaceable = true;
    otherObj.reset(&hit->node());
}

ENGINE_REGISTER_COMPONENT(ColliderCollision)
