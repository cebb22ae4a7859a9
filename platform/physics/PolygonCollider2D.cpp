/*
 * Checks the stored points and hands them over as a polygon outline shifted by the offset, or
 * returns false with an error text.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <cmath>

namespace engine {

bool PolygonCollider2D::outline(ColliderOutline& out, std::string& error) const {
    if (points_.size() < 3 || points_.size() > kMaxPoints) {
        error = "a polygon takes 3 to " + std::to_string(kMaxPoints) + " points, not " + std::to_string(points_.size());
        return false;
    }
    out.kind = ColliderOutline::Kind::Polygon;
    out.points.clear();
    for (Vec2 p : points_) {
        Vec2 q = p + offset_;
        // Tested after the offset is added, so a non-finite offset is caught too; out is already
        // partly filled by then.
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) { error = "a point is not a finite number"; return false; }
        out.points.push_back(q);
    }
    return true;
}

void PolygonCollider2D::describe(TypeBuilder<PolygonCollider2D>& t) {
    describeCommon(t);
    t.field("points", &PolygonCollider2D::points_);
}

ENGINE_REGISTER_COMPONENT(PolygonCollider2D)

}  // namespace engine
