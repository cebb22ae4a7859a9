#pragma once
// A circle of `radius` around the collider's offset; it scales with the larger of the node's two scales.
#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)
public:
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; refresh(); }

    bool outline(ColliderOutline& out, std::string& error) const override;
    static void describe(TypeBuilder<CircleCollider2D>& t);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
