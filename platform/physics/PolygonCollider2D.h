#pragma once
// A convex polygon of 3 to 8 points (moved by the collider's offset). A concave outline is replaced by
// its convex hull, with a log line; fewer, more, or degenerate points make no shape.
#include "platform/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D)
public:
    static constexpr size_t kMaxPoints = 8;

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points) { points_ = std::move(points); refresh(); }

    bool outline(ColliderOutline& out, std::string& error) const override;
    static void describe(TypeBuilder<PolygonCollider2D>& t);

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
