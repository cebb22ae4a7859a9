#pragma once
// The base of the 2D colliders: the shape a node offers to physics. A collider belongs to the nearest
// enabled Rigidbody2D on its node or above it; without one it is a static body of its own.
// Geometry is in the node's local space (so it follows the node's scale); the physics layer checks it
// before it reaches the simulation and refuses bad shapes with a log line.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/physics/SimHandles.h"

namespace engine {

class Physics2D;
class Rigidbody2D;

// A collider's outline in its node's local space.
struct ColliderOutline {
    enum class Kind { Circle, Polygon } kind = Kind::Polygon;
    Vec2 centre;               // circles
    float radius = 0;          // circles
    std::vector<Vec2> points;  // polygons, in order
};

class Collider2D : public Component {
public:
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; refresh(); }
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger) { isTrigger_ = trigger; refresh(); }
    float friction() const { return friction_; }
    void setFriction(float friction) { friction_ = friction; refresh(); }
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness) { bounciness_ = bounciness; refresh(); }
    float density() const { return density_; }
    void setDensity(float density) { density_ = density; refresh(); }

    // The rigidbody this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // Whether the simulation holds a shape for it (false while disabled or when its geometry was refused).
    bool hasShape() const { return fixture_ != nullptr; }
    // Whether a world point lies inside the shape.
    bool overlapPoint(Vec2 world) const;

    // Rebuilds the shape from the current settings before the next step or query.
    void refresh();

    // The outline to build; false with a reason when the settings cannot make a shape.
    virtual bool outline(ColliderOutline& out, std::string& error) const = 0;

    void onEnable() override;
    void onDisable() override;

    template <class T>
    static void describeCommon(TypeBuilder<T>& t) {
        t.field("offset", &Collider2D::offset_);
        t.field("isTrigger", &Collider2D::isTrigger_);
        t.field("friction", &Collider2D::friction_);
        t.field("bounciness", &Collider2D::bounciness_);
        t.field("density", &Collider2D::density_);
    }

    // --- physics internals
    uint32_t physicsId() const { return id_; }
    // Live handlers on the collider's node and, when it differs, on its rigidbody's node
    // (instantiated for the collision, trigger and press handlers).
    template <class Handler>
    void handlers(std::vector<Handler*>& out) const;
    // The same for contacts, cached until components are added or removed there.
    const std::vector<ICollisionHandler*>& collisionHandlers() const { return handlerCache().collision; }
    const std::vector<ITriggerHandler*>& triggerHandlers() const { return handlerCache().trigger; }
    // Whether one of its collision handlers hears stays.
    bool hearsCollisionStay() const { return handlerCache().collisionStay; }

protected:
    Vec2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;

private:
    friend class Physics2D;
    struct HandlerCache {
        uint32_t nodeVersion = ~0u, bodyNodeVersion = ~0u;
        const Node* bodyNode = nullptr;
        std::vector<ICollisionHandler*> collision;
        std::vector<ITriggerHandler*> trigger;
        bool collisionStay = false;
    };
    const HandlerCache& handlerCache() const;
    mutable HandlerCache handlerCache_;

    Physics2D* physics_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    SimBody* ownBody_ = nullptr;      // the static body of a collider without a rigidbody
    SimFixture* fixture_ = nullptr;
    Affine builtRelative_;           // the node's placement relative to its body when the shape was built
    bool dirty_ = true;
    bool refusalLogged_ = false;
    Vec2 syncedPosition_;            // own static body's pose as last written
    float syncedAngle_ = 0;
    uint32_t id_ = 0;
};

}  // namespace engine
