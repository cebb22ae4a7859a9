/*
 * Keeps a rigidbody's settings in its own fields and forwards them to the Box2D body while one
 * exists. Setters store the value first, so a call made without a body still takes effect in the
 * fields. Changes that can disturb the mass go through applySettings, the others touch just their
 * own property. Velocities and forces are converted between scene units and metres through
 * physics_, and angular velocity between degrees and radians. The last part reads and writes the
 * body type as JSON.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cctype>

#include "platform/physics/Physics2D.h"
#include "platform/physics/box2d/Box2dHandles.h"

namespace engine {

static b2BodyType toBox2D(BodyType t) {
    switch (t) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

void Rigidbody2D::onEnable() {
    if (Physics2D* physics = Physics2D::current()) physics->add(*this);
}

void Rigidbody2D::onDisable() {
    if (physics_) physics_->remove(*this);
}

// Pushes every setting onto the body. Box2D recomputes mass whenever rotation or shapes change, so an
// explicit mass is set again here each time.
void Rigidbody2D::applySettings() {
    if (!body_) return;
    sim(body_)->SetType(toBox2D(bodyType_));
    sim(body_)->SetGravityScale(gravityScale_);
    sim(body_)->SetLinearDamping(drag_);
    sim(body_)->SetAngularDamping(angularDrag_);
    sim(body_)->SetFixedRotation(freezeRotation_);
    sim(body_)->SetEnabled(simulated_);
    if (bodyType_ != BodyType::Dynamic) return;
    // Recomputes mass from the shapes, which discards an explicit mass set earlier.
    if (useAutoMass_) {
        sim(body_)->ResetMassData();
        return;
    }
    b2MassData md;
    sim(body_)->GetMassData(&md);
    float m = std::max(mass_, 1e-4f);
    // Inertia scales with mass: at mass 2 and inertia 4, a mass_ of 6 gives 4 * (6 / 2) = 12. The
    // test avoids dividing by zero.
    md.I = md.mass > 0 ? md.I * (m / md.mass) : 0;
    md.mass = m;
    if (freezeRotation_) md.I = 0;
    sim(body_)->SetMassData(&md);
}

void Rigidbody2D::setBodyType(BodyType type) {
    bodyType_ = type;
    applySettings();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        sim(body_)->SetGravityScale(scale);
        // A sleeping body is not simulated, so without this the new scale would not show until
        // something else woke it.
        sim(body_)->SetAwake(true);
    }
}

// With a dynamic body this is the mass in use, which under auto mass can differ from the stored
// field.
float Rigidbody2D::mass() const { return body_ && bodyType_ == BodyType::Dynamic ? sim(body_)->GetMass() : mass_; }

void Rigidbody2D::setMass(float mass) {
    mass_ = mass;
    applySettings();
}

void Rigidbody2D::setUseAutoMass(bool automatic) {
    useAutoMass_ = automatic;
    applySettings();
}

void Rigidbody2D::setDrag(float drag) {
    drag_ = drag;
    if (body_) sim(body_)->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) sim(body_)->SetAngularDamping(drag);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    applySettings();
}

void Rigidbody2D::setSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) sim(body_)->SetEnabled(simulated);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = sim(body_)->GetLinearVelocity();
    return physics_->toWorld({v.x, v.y});
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (!body_) return;
    // At 100 units per metre, a velocity of (250, 0) becomes (2.5, 0) metres per second.
    Vec2 m = physics_->toMetres(velocity);
    sim(body_)->SetLinearVelocity({m.x, m.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? sim(body_)->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) sim(body_)->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode mode) {
    // With no body yet, calls add up in one sum per mode.
    if (!body_) {
        (mode == ForceMode::Force ? pendingForce_ : pendingImpulse_) += force;
        return;
    }
    Vec2 m = physics_->toMetres(force);
    // The true wakes a sleeping body. A force acts over the next step, while an impulse changes
    // the velocity at once.
    if (mode == ForceMode::Force) sim(body_)->ApplyForceToCenter({m.x, m.y}, true);
    else sim(body_)->ApplyLinearImpulseToCenter({m.x, m.y}, true);
}

bool Rigidbody2D::isAwake() const { return body_ ? sim(body_)->IsAwake() : true; }

void Rigidbody2D::wakeUp() {
    if (body_) sim(body_)->SetAwake(true);
}

void Rigidbody2D::describe(TypeBuilder<Rigidbody2D>& t) {
    t.field("bodyType", &Rigidbody2D::bodyType_);
    t.field("gravityScale", &Rigidbody2D::gravityScale_);
    t.field("mass", &Rigidbody2D::mass_);
    t.field("useAutoMass", &Rigidbody2D::useAutoMass_);
    t.field("drag", &Rigidbody2D::drag_);
    t.field("angularDrag", &Rigidbody2D::angularDrag_);
    t.field("freezeRotation", &Rigidbody2D::freezeRotation_);
    t.field("simulated", &Rigidbody2D::simulated_);
    t.field("velocity", &Rigidbody2D::velocity_);
    t.field("angularVelocity", &Rigidbody2D::angularVelocity_);
}

// Indexed by the enum's integer value when reading and writing, so the order must match BodyType.
static const char* kBodyTypeNames[] = {"Dynamic", "Kinematic", "Static"};

// Takes an integer from 0 to 2 or a name in any letter case; on failure v keeps its value.
bool FieldCodec<BodyType>::read(const Json& j, BodyType& v, LoadContext&, std::string& e) {
    if (j.is_number_integer()) {
        int64_t n = j.get<int64_t>();
        if (n >= 0 && n <= 2) { v = BodyType(n); return true; }
    } else if (j.is_string()) {
        std::string s = j.get<std::string>();
        for (int i = 0; i < 3; ++i) {
            std::string name = kBodyTypeNames[i];
            // Passing both ends makes lengths count, so "Stat" does not match "Static".
            if (std::equal(s.begin(), s.end(), name.begin(), name.end(),
                           [](char a, char b) { return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b)); })) {
                v = BodyType(i);
                return true;
            }
        }
    }
    e = "expected a body type: \"Dynamic\", \"Kinematic\" or \"Static\"";
    return false;
}

Json FieldCodec<BodyType>::write(const BodyType& v, SaveContext&) { return kBodyTypeNames[int(v)]; }

ENGINE_REGISTER_COMPONENT(Rigidbody2D)

}  // namespace engine
