#pragma once
// A rectangle of `size` centred on the collider's offset.
#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; refresh(); }

    bool outline(ColliderOutline& out, std::string& error) const override;
    static void describe(TypeBuilder<BoxCollider2D>& t);

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
