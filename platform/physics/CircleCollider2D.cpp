/*
 * Hands physics a circle in the node's local space, or the reason why its radius or offset cannot
 * make one.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

bool CircleCollider2D::outline(ColliderOutline& out, std::string& error) const {
    // The finite test comes first, as a NaN radius would pass the radius_ <= 0 check below.
    if (!std::isfinite(radius_) || !std::isfinite(offset_.x) || !std::isfinite(offset_.y)) {
        error = "its radius or offset is not a finite number";
        return false;
    }
    if (radius_ <= 0) { error = "its radius must be positive"; return false; }
    out.kind = ColliderOutline::Kind::Circle;
    out.centre = offset_;
    out.radius = radius_;
    return true;
}

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& t) {
    describeCommon(t);
    t.field("radius", &CircleCollider2D::radius_);
}

ENGINE_REGISTER_COMPONENT(CircleCollider2D)

}  // namespace engine
