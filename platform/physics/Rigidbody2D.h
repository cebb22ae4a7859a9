#pragma once
// A body the 2D simulation moves: dynamic (gravity, forces, contacts), kinematic (moved by its
// velocity or by code) or static. Colliders on its node and below move with it. Values are in scene
// units (positions, velocities, forces) and degrees (angles); the physics layer converts them.
// Settings may be changed at any time, also before the simulation has made the body.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/physics/SimHandles.h"

namespace engine {

class Physics2D;
class Collider2D;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D)
public:
    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Mass in kilograms; with useAutoMass it comes from the colliders' density and area instead.
    float mass() const;
    void setMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void setUseAutoMass(bool automatic);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    // A body that is not simulated neither moves nor touches anything.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    bool isAwake() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;
    static void describe(TypeBuilder<Rigidbody2D>& t);

private:
    friend class Physics2D;
    void applySettings();

    BodyType bodyType_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    Vec2 pendingForce_, pendingImpulse_;  // pushed before the body exists

    Physics2D* physics_ = nullptr;
    SimBody* body_ = nullptr;
    Vec2 syncedPosition_;  // pose as last written to or read from the body
    float syncedAngle_ = 0;
    Affine pulledWorld_;   // the node's matrix when the pose was last compared
};

// Body types in scene data: "Dynamic", "Kinematic", "Static" (or 0, 1, 2).
template <>
struct FieldCodec<BodyType> {
    static bool read(const Json& j, BodyType& v, LoadContext&, std::string& e);
    static Json write(const BodyType& v, SaveContext&);
};

}  // namespace engine
