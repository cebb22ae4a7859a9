/*
 * Turns a box's size and offset into four corner points, refusing settings that cannot make a
 * shape.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::outline(ColliderOutline& out, std::string& error) const {
    // Tested first because NaN would slip past the size check: NaN <= 0 is false.
    if (!std::isfinite(size_.x) || !std::isfinite(size_.y) || !std::isfinite(offset_.x) || !std::isfinite(offset_.y)) {
        error = "its size or offset is not a finite number";
        return false;
    }
    if (size_.x <= 0 || size_.y <= 0) { error = "its size must be positive"; return false; }
    Vec2 h = size_ * 0.5f;
    out.kind = ColliderOutline::Kind::Polygon;
    // Counter-clockwise from bottom left: size (2, 1) with no offset gives (-1, -0.5), (1, -0.5),
    // (1, 0.5), (-1, 0.5).
    out.points = {offset_ + Vec2{-h.x, -h.y}, offset_ + Vec2{h.x, -h.y}, offset_ + Vec2{h.x, h.y},
                  offset_ + Vec2{-h.x, h.y}};
    return true;
}

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    describeCommon(t);
    t.field("size", &BoxCollider2D::size_);
}

ENGINE_REGISTER_COMPONENT(BoxCollider2D)

}  // namespace engine
