#pragma once
// Hears Box2D's contact begin and end during the step and turns them into enter / stay / exit events
// for delivery after it. Shapes rebuilt by the physics layer (a scale change, a rigidbody added) keep
// their contacts: a pair that ends because of a rebuild and begins again in the next step stays
// touching, with no exit or enter in between.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

class Collider2D;

struct ContactEvent {
    enum class Kind { Enter, Stay, Exit } kind = Kind::Enter;
    bool trigger = false;
    Weak<Collider2D> a, b;
    Vec2 point, normal;    // simulation metres; the normal points from a to b
    Vec2 velocityA, velocityB;
    b2Contact* contact = nullptr;  // stays: the live contact, until delivery starts
};

class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // While set, contacts that end are held as suspended instead of exiting.
    void setRebuilding(bool rebuilding) { rebuilding_ = rebuilding; }
    // The events since the last call in order: enters and exits as they happened, then stays of
    // pairs that were already touching (triggers, and solid pairs a side hears stays of), then exits
    // of suspended pairs that did not come back. Stays carry their contact and are not described yet.
    void collect(std::vector<ContactEvent>& out);
    size_t touchingPairs() const { return pairs_.size(); }
    // Fills the point, normal and velocities of e (whose a and b are already set).
    static void describe(b2Contact* contact, ContactEvent& e);

private:
    struct Pair {
        Weak<Collider2D> a, b;
        b2Contact* contact = nullptr;
        bool trigger = false;
        bool fresh = true;
        bool suspended = false;
    };
    static bool heard(const Pair& p);

    std::unordered_map<uint64_t, Pair> pairs_;
    std::vector<ContactEvent> pending_;
    bool rebuilding_ = false;
};

}  // namespace engine
