/*
 * Box2D calls BeginContact and EndContact while the world steps; they update pairs_, which holds
 * one entry per touching pair of colliders, and queue enters and exits in pending_. Nothing is
 * delivered from inside those callbacks: collect hands the queue over afterwards, then walks
 * pairs_ for stays and for suspended pairs. A rebuild needs setRebuilding(true) while the old
 * fixtures go, then a step, then collect; collecting before the step would make its pairs exit.
 */
#include "platform/physics/box2d/ContactTracker.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"

namespace engine {

static Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

static ContactEvent event(ContactEvent::Kind kind, bool trigger, Weak<Collider2D> a, Weak<Collider2D> b) {
    ContactEvent e;
    e.kind = kind;
    e.trigger = trigger;
    e.a = std::move(a);
    e.b = std::move(b);
    return e;
}

// The smaller id goes in the high half, so ids 7 and 3 give (3 << 32) | 7 whichever collider Box2D
// names first.
static uint64_t pairKey(const Collider2D* a, const Collider2D* b) {
    uint32_t x = a->physicsId(), y = b->physicsId();
    if (x > y) std::swap(x, y);
    return (uint64_t(x) << 32) | y;
}

void ContactTracker::describe(b2Contact* contact, ContactEvent& e) {
    // A contact remade after a rebuild can list its fixtures the other way round from the pair, so
    // the event's own a decides the direction.
    bool swapped = colliderOf(contact->GetFixtureA()) != e.a.rawUnchecked();
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int count = contact->GetManifold()->pointCount;
    b2Vec2 p = count > 0 ? wm.points[0] : b2Vec2(0, 0);
    if (count > 1) p = 0.5f * (wm.points[0] + wm.points[1]);
    e.point = {p.x, p.y};
    e.normal = {wm.normal.x, wm.normal.y};
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    // Taken at the contact point, so a body's spin counts as well as its travel.
    b2Vec2 va = ba->GetLinearVelocityFromWorldPoint(p), vb = bb->GetLinearVelocityFromWorldPoint(p);
    e.velocityA = {va.x, va.y};
    e.velocityB = {vb.x, vb.y};
    if (swapped) {
        e.normal = -e.normal;
        std::swap(e.velocityA, e.velocityB);
    }
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    uint64_t key = pairKey(a, b);
    if (auto it = pairs_.find(key); it != pairs_.end()) {
        it->second.contact = contact;  // a rebuilt shape touching again: the pair carries on
        it->second.suspended = false;
        return;
    }
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pairs_.emplace(key, Pair{Weak<Collider2D>(a), Weak<Collider2D>(b), contact, trigger, true, false});
    ContactEvent e = event(ContactEvent::Kind::Enter, trigger, Weak<Collider2D>(a), Weak<Collider2D>(b));
    // Box2D computes no manifold for sensors, so trigger events keep their default geometry.
    if (!trigger) describe(contact, e);
    pending_.push_back(e);
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    auto it = pairs_.find(pairKey(a, b));
    if (it == pairs_.end()) return;
    if (rebuilding_) {
        it->second.suspended = true;
        // A contact is destroyed along with its fixture, so the pair must not keep the pointer.
        it->second.contact = nullptr;
        return;
    }
    pending_.push_back(event(ContactEvent::Kind::Exit, it->second.trigger, it->second.a, it->second.b));
    pairs_.erase(it);
}

// Stays of a solid pair that neither side hears, or of a pair with a side gone, would reach no one.
bool ContactTracker::heard(const Pair& p) {
    if (p.trigger) return true;
    Collider2D *a = p.a.get(), *b = p.b.get();
    return a && b && (a->hearsCollisionStay() || b->hearsCollisionStay());
}

void ContactTracker::collect(std::vector<ContactEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        // No BeginContact has revived the pair since the rebuild, so it has really parted.
        if (p.suspended) {
            out.push_back(event(ContactEvent::Kind::Exit, p.trigger, p.a, p.b));
            it = pairs_.erase(it);
            continue;
        }
        // A pair begun since the last call already has its Enter in the queue; its stays start
        // with the next call.
        if (p.fresh) {
            p.fresh = false;
        } else if (heard(p)) {
            out.push_back(event(ContactEvent::Kind::Stay, p.trigger, p.a, p.b));
            out.back().contact = p.contact;
        }
        ++it;
    }
}

}  // namespace engine
