#pragma once
// The 2D physics world (Box2D underneath). One per engine: engine.emplace<Physics2D>().
//
// Each fixed step it
//   1. builds the bodies and shapes that were added or changed, and moves every body whose node was
//      moved by code (static and kinematic ones included) to its node,
//   2. steps the simulation,
//   3. writes moving bodies' poses back to their nodes,
//   4. delivers the step's contacts: enter, stay and exit to the ICollisionHandler / ITriggerHandler
//      components on both nodes. Handlers may create, move and destroy bodies freely.
// It also turns pointer presses on world colliders into IColliderPressHandler calls, and offers the
// event system a raycaster so UI pointer handlers on world colliders work too.
//
// Units: the API speaks scene units (world units, or canvas pixels for colliders under a canvas);
// `unitsPerMetre` scene units make one simulation metre (1 for world scenes; about 100 for pixels).
// Gravity is in scene units per second squared.
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"
#include "platform/physics/SimHandles.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class ContactTracker;
struct ContactEvent;
class ColliderPresses;
class PhysicsRaycaster;
class EventSystem;

struct QueryFilter {
    bool includeTriggers = true;
    uint32_t layerMask = 0xFFFFFFFFu;  // bit n admits nodes of layer n
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Node* node = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};
    float unitsPerMetre = 1;
    int velocityIterations = 8;
    int positionIterations = 3;
};

class Physics2D : public Subsystem {
public:
    using Settings = PhysicsSettings;
    explicit Physics2D(Settings settings = {});
    ~Physics2D() override;

    // The running engine's physics, or null.
    static Physics2D* current();

    Vec2 gravity() const { return settings_.gravity; }
    void setGravity(Vec2 gravity);
    float unitsPerMetre() const { return settings_.unitsPerMetre; }
    // Changing the scale rebuilds every body.
    void setUnitsPerMetre(float unitsPerMetre);

    // --- queries (they see nodes moved since the last step)
    // The topmost collider at a point: lowest z, then the one drawn last.
    Collider2D* overlapPoint(Vec2 point, QueryFilter filter = {});
    int overlapPointAll(Vec2 point, std::span<Collider2D*> results, QueryFilter filter = {});
    int overlapCircle(Vec2 centre, float radius, std::span<Collider2D*> results, QueryFilter filter = {});
    std::vector<Collider2D*> overlapCircle(Vec2 centre, float radius, QueryFilter filter = {});
    int overlapBox(Vec2 centre, Vec2 size, float angleDegrees, std::span<Collider2D*> results, QueryFilter filter = {});
    std::vector<Collider2D*> overlapBox(Vec2 centre, Vec2 size, float angleDegrees, QueryFilter filter = {});
    // The colliders overlapping a collider's shape (not itself, nor colliders of its own body).
    int overlapCollider(const Collider2D& collider, std::span<Collider2D*> results, QueryFilter filter = {});
    // The nearest collider along a ray; distance is in scene units along the normalised direction.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         QueryFilter filter = {});

    // --- frame stages
    void processInput(Engine& engine) override;
    void fixedStep(Engine& engine, float dt) override;
    // A scene that starts with nothing of the last one in the world gets a fresh world.
    void sceneLoaded(Engine& engine) override;
    // The simulation itself (box2d/Box2dHandles.h shows it), for measuring it beside a bare copy.
    SimWorld& simulation() { return *world_; }

    // --- called by the components
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void markDirty(Collider2D& collider);
    void markDirty(Rigidbody2D& body);  // its colliders are re-attached (a new rigidbody, a type change)
    // Builds what is pending and moves bodies to nodes moved by code.
    void sync();
    Vec2 toWorld(Vec2 metres) const { return metres * settings_.unitsPerMetre; }
    Vec2 toMetres(Vec2 units) const { return units / settings_.unitsPerMetre; }

private:
    void createBody(Rigidbody2D& rb);
    void destroyBody(Rigidbody2D& rb);
    void detachShape(Collider2D& c);
    void buildShape(Collider2D& c);
    void pullPose(SimBody* body, Node& node, Vec2& syncedPosition, float& syncedAngle, Affine& world);
    bool shapeMoved(const Collider2D& c, Vec2 bodyPos, float bodyAngle, const Affine* bodyWorld) const;
    void pushPoses();
    void deliverContacts();
    void joinEventSystem(Engine& engine);
    bool admits(SimFixture* f, const QueryFilter& filter) const;
    template <class Visit>
    void queryShape(const void* shape, const void* transform, const QueryFilter& filter, Visit&& visit);

    Settings settings_;
    std::unique_ptr<SimWorld> world_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<ColliderPresses> presses_;
    std::unique_ptr<PhysicsRaycaster> raycaster_;
    EventSystem* eventSystem_ = nullptr;  // where the raycaster is registered
    bool eventSystemOutlivesUs_ = false;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> pendingBodies_;
    std::vector<Collider2D*> pendingColliders_;
    std::vector<ContactEvent> events_;  // kept for its capacity
    uint32_t nextColliderId_ = 1;
    uint64_t syncedPlacements_ = 0;  // Node::placementsVersion() at the last sync
};

}  // namespace engine
