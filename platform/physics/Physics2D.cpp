/*
 * Keeps a Box2D world in step with the scene's rigidbodies and colliders. Components register
 * through add and are queued; sync builds what is queued and carries node moves into the
 * simulation, and fixedStep runs sync, the Box2D step, pushPoses and deliverContacts in that
 * order. Queries call sync first too, so they see nodes where they are now. Box2D works in metres
 * and radians while nodes use world units and degrees, so values are converted at this border.
 * Fixtures point back to their colliders and components hold handles into the world, so both sides
 * must be cleared together.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/ColliderPresses.h"
#include "platform/physics/PhysicsRaycaster.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/box2d/Box2dHandles.h"
#include "platform/physics/box2d/ContactTracker.h"
#include "platform/physics/box2d/ShapeFactory.h"

namespace engine {

namespace {

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

b2Vec2 vec(Vec2 v) { return {v.x, v.y}; }
Vec2 vec(b2Vec2 v) { return {v.x, v.y}; }

// The tolerance grows with the value: about 0.00001 near 0, but 0.01 at 999. NaN is near nothing.
bool near(float a, float b) { return std::fabs(a - b) <= 1e-5f * (1 + std::fabs(a)); }
bool near(Vec2 a, Vec2 b) { return near(a.x, b.x) && near(a.y, b.y); }

// Sibling indices from the top of the hierarchy down: later in this order is drawn later.
std::vector<int> drawPath(const Node* n) {
    std::vector<int> path;
    for (; n; n = n->parent()) path.push_back(n->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Moves a node to a world position and angle, keeping its own z and its x/y rotation.
void placeNode(Node& node, Vec2 position, float angleDegrees, bool rotate) {
    Vec3 local = node.localPosition();
    Vec2 p = node.parent() ? node.parent()->worldToLocal().apply(position) : position;
    node.setLocalPosition({p.x, p.y, local.z});
    if (rotate) {
        Vec3 e = node.localEulerAngles();
        node.setEulerAngles({e.x, e.y, angleDegrees});
    }
}

}  // namespace

Physics2D::Physics2D(Settings settings)
    : settings_(settings),
      world_(std::make_unique<SimWorld>(vec(settings.gravity / settings.unitsPerMetre))),
      contacts_(std::make_unique<ContactTracker>()),
      presses_(std::make_unique<ColliderPresses>()),
      raycaster_(std::make_unique<PhysicsRaycaster>(*this)) {
    // Written as !(x > 0) so that NaN is caught too. The world was already created with gravity
    // divided by the bad value, hence the second SetGravity; at 1 unit per metre it needs no
    // division.
    if (!(settings_.unitsPerMetre > 0) || !std::isfinite(settings_.unitsPerMetre)) {
        Log::error("Physics: units per metre must be a positive number; using 1");
        settings_.unitsPerMetre = 1;
        world_->SetGravity(vec(settings.gravity));
    }
    world_->SetContactListener(contacts_.get());
    if (Engine* engine = Engine::current()) joinEventSystem(*engine);
}

// Clearing physics_ makes a later onDisable or refresh of a surviving collider a no-op, instead of
// a call into a destroyed world.
Physics2D::~Physics2D() {
    // Components that outlive the world forget it.
    for (Rigidbody2D* rb : bodies_) { rb->body_ = nullptr; rb->physics_ = nullptr; }
    for (Collider2D* c : colliders_) {
        c->fixture_ = nullptr; c->ownBody_ = nullptr; c->attached_ = nullptr; c->physics_ = nullptr;
    }
    world_->SetContactListener(nullptr);
    if (eventSystem_ && eventSystemOutlivesUs_) eventSystem_->removeRaycaster(raycaster_.get());
}

Physics2D* Physics2D::current() {
    Engine* e = Engine::current();
    return e ? e->find<Physics2D>() : nullptr;
}

// The broad phase's proxy ids and the solver's order depend on what the world has held before, so
// a fresh world for each scene makes a scene play out the same from the same start and the same
// input, whatever ran before it. Bodies of the new scene are still pending here; they are built in
// the new world at the first step.
void Physics2D::sceneLoaded(Engine&) {
    // Bodies still in this world are reached through handles into it, so it is kept when any
    // remain.
    if (world_->GetBodyCount() != 0) return;
    world_->SetContactListener(nullptr);
    world_ = std::make_unique<SimWorld>(vec(toMetres(settings_.gravity)));
    world_->SetContactListener(contacts_.get());
}

void Physics2D::setGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(vec(toMetres(gravity)));
    // Box2D leaves sleeping bodies out of the solver, so without this a resting body would ignore
    // the new gravity.
    for (Rigidbody2D* rb : bodies_) rb->wakeUp();
}

void Physics2D::setUnitsPerMetre(float unitsPerMetre) {
    if (!(unitsPerMetre > 0) || !std::isfinite(unitsPerMetre)) {
        Log::error("Physics: units per metre must be a positive number");
        return;
    }
    // Everything must be taken down under the old scale: destroyBody reads velocities back in
    // world units, which would come out wrong once unitsPerMetre has changed. The next sync builds
    // it all anew.
    for (Rigidbody2D* rb : bodies_) destroyBody(*rb);
    for (Collider2D* c : colliders_) { detachShape(*c); markDirty(*c); }
    settings_.unitsPerMetre = unitsPerMetre;
    world_->SetGravity(vec(toMetres(settings_.gravity)));
    pendingBodies_ = bodies_;
}

// --- registration

void Physics2D::add(Rigidbody2D& rb) {
    if (rb.physics_) return;
    rb.physics_ = this;
    bodies_.push_back(&rb);
    pendingBodies_.push_back(&rb);
}

void Physics2D::remove(Rigidbody2D& rb) {
    if (rb.physics_ != this) return;
    destroyBody(rb);
    std::erase(bodies_, &rb);
    std::erase(pendingBodies_, &rb);
    rb.physics_ = nullptr;
}

void Physics2D::add(Collider2D& c) {
    if (c.physics_) return;
    c.physics_ = this;
    c.id_ = nextColliderId_++;  // a fresh id: contacts from before a disable never carry over
    // The flag starts out true in a new collider and markDirty returns early on it; without this
    // reset the collider would not be queued.
    c.dirty_ = false;
    colliders_.push_back(&c);
    markDirty(c);
}

void Physics2D::remove(Collider2D& c) {
    if (c.physics_ != this) return;
    Rigidbody2D* rb = c.attached_;
    detachShape(c);
    if (rb) rb->applySettings();
    std::erase(colliders_, &c);
    std::erase(pendingColliders_, &c);
    c.physics_ = nullptr;
    c.dirty_ = false;
}

void Physics2D::markDirty(Collider2D& c) {
    // dirty_ also means already queued, so several setters in a row put the collider in the list
    // once.
    if (c.physics_ != this || c.dirty_) return;
    c.dirty_ = true;
    pendingColliders_.push_back(&c);
}

void Physics2D::markDirty(Rigidbody2D& rb) {
    std::vector<Collider2D*> list;
    rb.node().getAllInChildren<Collider2D>(list);
    for (Collider2D* c : list) markDirty(*c);
}

// --- building

void Physics2D::createBody(Rigidbody2D& rb) {
    Node& n = rb.node();
    Vec2 p = n.position().xy();
    float angle = n.eulerAngles().z;
    // The body starts at the node's pose with the velocity kept in the component, so one that was
    // destroyed for a rebuild goes on moving as before.
    b2BodyDef def;
    def.type = rb.bodyType_ == BodyType::Static ? b2_staticBody
             : rb.bodyType_ == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
    def.position = vec(toMetres(p));
    def.angle = angle * kDeg2Rad;
    def.linearVelocity = vec(toMetres(rb.velocity_));
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    def.gravityScale = rb.gravityScale_;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = rb.freezeRotation_;
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = handle(world_->CreateBody(&def));
    rb.syncedPosition_ = p;
    rb.syncedAngle_ = angle;
    rb.applySettings();
    // Forces asked for before the body existed were saved in the component; they are handed over
    // once and then cleared.
    if (rb.pendingForce_ != Vec2{}) rb.addForce(rb.pendingForce_, ForceMode::Force);
    if (rb.pendingImpulse_ != Vec2{}) rb.addForce(rb.pendingImpulse_, ForceMode::Impulse);
    rb.pendingForce_ = rb.pendingImpulse_ = {};
    markDirty(rb);  // colliders below move onto the new body
}

void Physics2D::destroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    rb.velocity_ = rb.velocity();
    rb.angularVelocity_ = rb.angularVelocity();
    // DestroyBody frees the fixtures along with the body, so the colliders must drop their handles
    // first. Marked dirty, they look for another body above them or become static at the next
    // sync.
    for (Collider2D* c : colliders_)
        if (c->attached_ == &rb) {
            c->fixture_ = nullptr;  // they go with the body
            c->attached_ = nullptr;
            markDirty(*c);
        }
    contacts_->setRebuilding(true);
    world_->DestroyBody(sim(rb.body_));
    contacts_->setRebuilding(false);
    rb.body_ = nullptr;
}

// Goes through the fixture's own body, so it works for a rigidbody's shape and a static one alike;
// a static collider then loses its body as well. With neither handle set it destroys nothing.
void Physics2D::detachShape(Collider2D& c) {
    if (c.fixture_) sim(c.fixture_)->GetBody()->DestroyFixture(sim(c.fixture_));
    if (c.ownBody_) world_->DestroyBody(sim(c.ownBody_));
    c.fixture_ = nullptr;
    c.ownBody_ = nullptr;
    c.attached_ = nullptr;
}

void Physics2D::buildShape(Collider2D& c) {
    // Cleared up front, so a collider whose geometry is refused is not tried again until something
    // marks it dirty.
    c.dirty_ = false;
    Rigidbody2D* rb = nullptr;
    // The nearest ancestor body wins. Rigidbodies without a body yet are passed over, which is why
    // sync creates bodies before shapes.
    for (Node* n = &c.node(); n && !rb; n = n->parent())
        for (Rigidbody2D* r : n->getAll<Rigidbody2D>())
            if (r->physics_ == this && r->body_) { rb = r; break; }

    Rigidbody2D* previous = c.attached_;
    contacts_->setRebuilding(true);
    detachShape(c);
    contacts_->setRebuilding(false);
    if (previous && previous != rb) previous->applySettings();

    // One warning per run of bad builds: a build without error or note resets the flag, so a shape
    // rebuilt again and again does not fill the log.
    auto refuse = [&c](const std::string& why) {
        if (c.refusalLogged_) return;
        c.refusalLogged_ = true;
        Log::warning("Physics: " + std::string(c.typeName()) + " on \"" + c.node().path() + "\": " + why);
    };
    ColliderOutline outline;
    std::string error, note;
    if (!c.outline(outline, error)) { refuse("no shape, " + error); return; }

    Node& n = c.node();
    b2Body* body = rb ? sim(rb->body_) : nullptr;
    Vec2 bodyPos;
    float bodyAngle;
    // An attached shape is placed relative to where the simulation has the body, a static one
    // relative to the node itself.
    if (body) {
        bodyPos = toWorld(vec(body->GetPosition()));
        bodyAngle = body->GetAngle() * kRad2Deg;
    } else {
        bodyPos = n.position().xy();
        bodyAngle = n.eulerAngles().z;
    }
    // Body poses have no scale, so the node's scale ends up in the shape. With an unturned body at
    // (100, 0) and the node at (300, 0) scaled by 2, relative holds scale 2 and offset (200, 0);
    // at 100 units per metre makeShape then gets scale 0.02 and offset (2, 0).
    Affine relative = Affine::trs(bodyPos, bodyAngle, {1, 1}).inverse() * n.localToWorld();
    float s = 1 / settings_.unitsPerMetre;
    BuiltShape shape;
    if (!makeShape(outline, Affine{s, 0, 0, s, 0, 0} * relative, shape, error, note)) {
        refuse("no shape, " + error);
        return;
    }
    if (!note.empty()) refuse(note);
    else c.refusalLogged_ = false;

    // Created only after makeShape succeeded, so a refused static collider leaves no empty body
    // behind.
    if (!body) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = vec(toMetres(bodyPos));
        def.angle = bodyAngle * kDeg2Rad;
        body = world_->CreateBody(&def);
        c.ownBody_ = handle(body);
        c.syncedPosition_ = bodyPos;
        c.syncedAngle_ = bodyAngle;
    }
    b2FixtureDef fd;
    fd.shape = &shape.shape();
    // std::max with 0 first turns negative values into 0, and NaN as well, since 0 < NaN is false.
    fd.density = std::max(0.0f, c.density_);
    fd.friction = std::max(0.0f, c.friction_);
    fd.restitution = std::max(0.0f, c.bounciness_);
    fd.isSensor = c.isTrigger_;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = handle(body->CreateFixture(&fd));
    c.attached_ = rb;
    c.builtRelative_ = relative;
    if (rb) rb->applySettings();
}

// --- syncing with nodes

void Physics2D::pullPose(SimBody* handle, Node& node, Vec2& syncedPosition, float& syncedAngle, Affine& world) {
    b2Body* body = sim(handle);
    world = node.localToWorld();
    Vec2 p{world.tx, world.ty};
    float angle = node.eulerAngles().z;
    // Compared with the pose last synced and not with the body: what differs was moved from
    // outside the simulation, and the body is then teleported there and woken.
    if (near(p, syncedPosition) && near(angle, syncedAngle)) return;
    body->SetTransform(vec(toMetres(p)), angle * kDeg2Rad);
    body->SetAwake(true);
    syncedPosition = p;
    syncedAngle = angle;
}

// Whether the collider's node moved within its body (scaled, turned or shifted) since its shape was
// built. bodyWorld is the body's node matrix when the collider sits on that node.
bool Physics2D::shapeMoved(const Collider2D& c, Vec2 bodyPos, float bodyAngle, const Affine* bodyWorld) const {
    Affine world = bodyWorld ? *bodyWorld : c.node().localToWorld();
    // Undoes the body's rotation by hand. With the body at the origin turned 90 degrees and the
    // node at (0, 5), cs is 0 and sn is -1, so the offset comes out as (5, 0) in the body's frame.
    float r = -bodyAngle * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    Vec2 t{world.tx - bodyPos.x, world.ty - bodyPos.y};
    Affine relative{cs * world.a - sn * world.b, sn * world.a + cs * world.b, cs * world.c - sn * world.d,
                    sn * world.c + cs * world.d, cs * t.x - sn * t.y, sn * t.x + cs * t.y};
    const Affine& built = c.builtRelative_;
    // The offset is a difference of world positions: it carries their rounding (a node placed from
    // its body and read back far from the origin), so it is compared at the scale of those positions.
    // Closer than that, a body at rest would rebuild its shape every step and lose its contacts.
    const float reach = 1 + std::fabs(world.tx) + std::fabs(world.ty);
    auto nearOffset = [reach](float a, float b) { return std::fabs(a - b) <= 1e-5f * reach; };
    return !(near(relative.a, built.a) && near(relative.b, built.b) && near(relative.c, built.c) &&
             near(relative.d, built.d) && nearOffset(relative.tx, built.tx) && nearOffset(relative.ty, built.ty));
}

void Physics2D::sync() {
    auto buildPending = [this] {
        // The lists are moved out because building adds to them: createBody marks the colliders
        // below it dirty, and the loop goes on until no collider is left waiting.
        auto bodies = std::move(pendingBodies_);
        pendingBodies_.clear();
        for (Rigidbody2D* rb : bodies)
            if (rb->physics_ == this && !rb->body_) createBody(*rb);
        while (!pendingColliders_.empty()) {
            auto colliders = std::move(pendingColliders_);
            pendingColliders_.clear();
            for (Collider2D* c : colliders)
                if (c->physics_ == this && c->dirty_) buildShape(*c);
        }
    };
    // Nothing new and no node moved since the last look (a query per piece of a dragged shape):
    // the bodies are where their nodes are.
    if (pendingBodies_.empty() && pendingColliders_.empty() && syncedPlacements_ == Node::placementsVersion()) return;
    // Only nodes placed since then (or below one that was) need their world placement worked out.
    const uint64_t since = syncedPlacements_;
    // Runs before poses are pulled, so a body whose node was moved still has its old pose here; a
    // shape built against that pose fails the shapeMoved test below and is built again.
    buildPending();
    for (Rigidbody2D* rb : bodies_)
        if (rb->body_ && rb->node().placedSince(since)) pullPose(rb->body_, rb->node(), rb->syncedPosition_, rb->syncedAngle_, rb->pulledWorld_);
    for (Collider2D* c : colliders_) {
        if (!c->fixture_ || !c->node().placedSince(since)) continue;
        bool moved;
        if (c->ownBody_) {
            Affine world;
            pullPose(c->ownBody_, c->node(), c->syncedPosition_, c->syncedAngle_, world);
            moved = shapeMoved(*c, c->syncedPosition_, c->syncedAngle_, &world);
        } else {
            // A fixture without an own body hangs on a rigidbody, so attached_ is set. On the same
            // node pulledWorld_ is current, as that node passed the same placedSince test in the
            // loop above.
            Rigidbody2D* rb = c->attached_;
            moved = shapeMoved(*c, rb->syncedPosition_, rb->syncedAngle_,
                               &rb->node() == &c->node() ? &rb->pulledWorld_ : nullptr);
        }
        if (moved) markDirty(*c);
    }
    buildPending();
    syncedPlacements_ = Node::placementsVersion();
}

void Physics2D::pushPoses() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = sim(rb->body_);
        // Static, sleeping and disabled bodies are not moved by the step, so their nodes are left
        // alone; a null handle means the body is not built.
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        Vec2 p = toWorld(vec(b->GetPosition()));
        float angle = b->GetAngle() * kRad2Deg;
        placeNode(rb->node(), p, angle, !rb->freezeRotation_);
        // Without this the next sync would take the simulation's own move for an outside one. With
        // frozen rotation the node kept its own angle, so that one is recorded.
        rb->syncedPosition_ = p;
        rb->syncedAngle_ = rb->freezeRotation_ ? rb->node().eulerAngles().z : angle;
    }
}

// --- the step

void Physics2D::processInput(Engine& engine) {
    // Tried again on each call until an event system turns up, since it may be created after
    // physics.
    if (!eventSystem_) joinEventSystem(engine);
    presses_->processInput(engine, *this);
}

// Subsystems go in reverse order of creation: an event system made before us is still there when we
// go and must forget our raycaster; one made after us goes first.
void Physics2D::joinEventSystem(Engine& engine) {
    eventSystem_ = engine.find<EventSystem>();
    if (!eventSystem_) return;
    eventSystem_->addRaycaster(raycaster_.get());
    auto& list = engine.subsystems();
    // While the constructor runs this object may not be in the list yet; mine is then the end, and
    // an event system found in the list counts as the older one.
    auto mine = std::find(list.begin(), list.end(), static_cast<Subsystem*>(this));
    auto theirs = std::find(list.begin(), list.end(), static_cast<Subsystem*>(eventSystem_));
    eventSystemOutlivesUs_ = theirs < mine;
}

void Physics2D::fixedStep(Engine&, float dt) {
    // Node moves must reach the bodies before the step, and the results must reach the nodes
    // before handlers run, so that these see the new positions.
    sync();
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    pushPoses();
    deliverContacts();
}

void Physics2D::deliverContacts() {
    // Taken as a local and given back at the end, which keeps its capacity from step to step.
    std::vector<ContactEvent> events = std::move(events_);  // handlers never step, but may query
    events.clear();
    contacts_->collect(events);
    // Describe the stays someone listens to while every contact is still there: handlers may
    // remove shapes, and their contacts with them.
    for (ContactEvent& e : events) {
        if (!e.contact) continue;
        Collider2D *a = e.a.get(), *b = e.b.get();
        if (!e.trigger && a && b) ContactTracker::describe(e.contact, e);
        // From here on no event holds a contact pointer, so the delivery below cannot touch a
        // contact that a handler has ended.
        e.contact = nullptr;
    }
    std::vector<ITriggerHandler*> triggers;
    std::vector<ICollisionHandler*> collisions;
    const float k = settings_.unitsPerMetre;
    for (const ContactEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = (side == 0 ? e.a : e.b).get();
            Collider2D* other = (side == 0 ? e.b : e.a).get();
            if (!self || !other) break;  // a destroyed collider hears nothing, and is no one's news
            if (e.trigger) {
                if (self->triggerHandlers().empty()) continue;
                triggers = self->triggerHandlers();  // a copy: handlers may add components
                for (ITriggerHandler* h : triggers) {
                    if (e.kind == ContactEvent::Kind::Enter) h->onTriggerEnter2D(*other);
                    else if (e.kind == ContactEvent::Kind::Stay) h->onTriggerStay2D(*other);
                    else h->onTriggerExit2D(*other);
                }
            } else {
                if (self->collisionHandlers().empty()) continue;
                if (e.kind == ContactEvent::Kind::Stay && !self->hearsCollisionStay()) continue;
                collisions = self->collisionHandlers();
                Collision2D col;
                col.other.reset(&other->node());
                col.otherCollider = other;
                col.collider = self;
                col.point = e.point * k;
                // The normal and the relative velocity are turned round for b. If a rests and b
                // moves at (-2, 0) metres per second, a hears (-200, 0) at 100 units per metre and
                // b hears (200, 0).
                col.normal = side == 0 ? e.normal : -e.normal;
                col.relativeVelocity = (side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB) * k;
                for (ICollisionHandler* h : collisions) {
                    if (e.kind == ContactEvent::Kind::Enter) h->onCollisionEnter2D(col);
                    else if (e.kind == ContactEvent::Kind::Stay) {
                        if (h->hearsCollisionStay()) h->onCollisionStay2D(col);
                    }
                    else h->onCollisionExit2D(col);
                }
            }
        }
    }
    events_ = std::move(events);
}

// --- queries

bool Physics2D::admits(SimFixture* fixture, const QueryFilter& filter) const {
    b2Fixture* f = sim(fixture);
    if (!filter.includeTriggers && f->IsSensor()) return false;
    int layer = colliderOf(f)->node().layer;
    // Layers outside 0 to 31 have no bit in the mask and pass it. Within that range a mask of 4
    // (binary 100) admits layer 2 alone.
    return layer < 0 || layer > 31 || ((filter.layerMask >> layer) & 1u);
}

template <class Visit>
void Physics2D::queryShape(const void* shapePtr, const void* transformPtr, const QueryFilter& filter, Visit&& visit) {
    const b2Shape& shape = *static_cast<const b2Shape*>(shapePtr);
    const b2Transform& xf = *static_cast<const b2Transform*>(transformPtr);
    struct Callback : b2QueryCallback {
        const Physics2D* self;
        const b2Shape* shape;
        const b2Transform* xf;
        const QueryFilter* filter;
        Visit* visit;
        // The box query reports candidates by bounding box; the exact overlap test follows here.
        // Returning true goes on to the next fixture, and the visitor's false ends the query.
        bool ReportFixture(b2Fixture* f) override {
            if (!self->admits(handle(f), *filter)) return true;
            if (!b2TestOverlap(f->GetShape(), 0, shape, 0, f->GetBody()->GetTransform(), *xf)) return true;
            return (*visit)(f);
        }
    } cb;
    cb.self = this;
    cb.shape = &shape;
    cb.xf = &xf;
    cb.filter = &filter;
    cb.visit = &visit;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    world_->QueryAABB(&cb, box);
}

int Physics2D::overlapPointAll(Vec2 point, std::span<Collider2D*> results, QueryFilter filter) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return 0;
    sync();
    b2Vec2 p = vec(toMetres(point));
    struct Callback : b2QueryCallback {
        const Physics2D* self;
        b2Vec2 p;
        const QueryFilter* filter;
        std::span<Collider2D*> out;
        int count = 0;
        bool ReportFixture(b2Fixture* f) override {
            if (!self->admits(handle(f), *filter) || !f->TestPoint(p)) return true;
            out[count++] = colliderOf(f);
            return size_t(count) < out.size();
        }
    } cb;
    cb.self = this;
    cb.p = p;
    cb.filter = &filter;
    cb.out = results;
    // An empty span has no room for the first hit, which the callback writes before it checks the
    // size.
    if (results.empty()) return 0;
    b2AABB box;
    // The broad phase takes a box, so the point is widened by 0.0001 metres each way; TestPoint
    // then decides exactly.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&cb, box);
    return cb.count;
}

Collider2D* Physics2D::overlapPoint(Vec2 point, QueryFilter filter) {
    Collider2D* found[64];
    int n = overlapPointAll(point, found, filter);
    if (n == 0) return nullptr;
    Collider2D* best = found[0];
    // The smaller z wins; at equal z the one drawn later. Paths compare element by element: {0, 3}
    // beats {0, 2, 5}, and a child {0, 2, 1} beats its parent {0, 2}.
    for (int i = 1; i < n; ++i) {
        float zi = found[i]->node().position().z, zb = best->node().position().z;
        if (zi < zb || (zi == zb && drawPath(&best->node()) < drawPath(&found[i]->node()))) best = found[i];
    }
    return best;
}

static int collect(std::span<Collider2D*> results, int& count, b2Fixture* f) {
    results[count++] = colliderOf(f);
    return size_t(count) < results.size();
}

int Physics2D::overlapCircle(Vec2 centre, float radius, std::span<Collider2D*> results, QueryFilter filter) {
    // !(radius > 0) turns away NaN as well as zero and negative radii.
    if (results.empty() || !(radius > 0) || !std::isfinite(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
        return 0;
    sync();
    b2CircleShape circle;
    circle.m_p = vec(toMetres(centre));
    circle.m_radius = radius / settings_.unitsPerMetre;
    b2Transform xf;
    xf.SetIdentity();
    int count = 0;
    queryShape(&circle, &xf, filter, [&](b2Fixture* f) { return collect(results, count, f) != 0; });
    return count;
}

std::vector<Collider2D*> Physics2D::overlapCircle(Vec2 centre, float radius, QueryFilter filter) {
    // A collider has at most one fixture, so a buffer of that many entries cannot cut the result
    // short.
    std::vector<Collider2D*> out(std::max<size_t>(colliders_.size(), 1));
    out.resize(overlapCircle(centre, radius, std::span(out), filter));
    return out;
}

int Physics2D::overlapBox(Vec2 centre, Vec2 size, float angleDegrees, std::span<Collider2D*> results, QueryFilter filter) {
    Vec2 h = toMetres(size * 0.5f);
    // Half extents must exceed Box2D's slop. With the usual 0.005 metres and 100 units per metre,
    // a box 0.8 units wide has a half width of 0.004 and finds nothing.
    if (results.empty() || !(h.x > b2_linearSlop) || !(h.y > b2_linearSlop) || !std::isfinite(h.x) ||
        !std::isfinite(h.y) || !std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(angleDegrees))
        return 0;
    sync();
    b2PolygonShape box;
    box.SetAsBox(h.x, h.y, vec(toMetres(centre)), angleDegrees * kDeg2Rad);
    b2Transform xf;
    xf.SetIdentity();
    int count = 0;
    queryShape(&box, &xf, filter, [&](b2Fixture* f) { return collect(results, count, f) != 0; });
    return count;
}

std::vector<Collider2D*> Physics2D::overlapBox(Vec2 centre, Vec2 size, float angleDegrees, QueryFilter filter) {
    std::vector<Collider2D*> out(std::max<size_t>(colliders_.size(), 1));
    out.resize(overlapBox(centre, size, angleDegrees, std::span(out), filter));
    return out;
}

int Physics2D::overlapCollider(const Collider2D& collider, std::span<Collider2D*> results, QueryFilter filter) {
    if (results.empty()) return 0;
    sync();
    // Tested after sync, which may have built the shape or refused it.
    if (!collider.fixture_) return 0;
    const b2Body* own = sim(collider.fixture_)->GetBody();
    int count = 0;
    queryShape(sim(collider.fixture_)->GetShape(), &own->GetTransform(), filter, [&](b2Fixture* f) {
        // Fixtures on the same body, the collider's own included, are passed over and the query
        // goes on.
        return f->GetBody() == own || collect(results, count, f) != 0;
    });
    return count;
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    float len = direction.length();
    if (!(len > 0) || !std::isfinite(len) || !std::isfinite(origin.x) || !std::isfinite(origin.y) || !(distance > 0))
        return {};
    sync();
    Vec2 dir = direction / len;
    // Also makes an infinite distance finite, as the end point is computed from it.
    distance = std::min(distance, 1e5f * settings_.unitsPerMetre);  // far enough for any scene
    struct Callback : b2RayCastCallback {
        const Physics2D* self;
        const QueryFilter* filter;
        b2Fixture* fixture = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
            if (!self->admits(handle(f), *filter)) return -1;
            fixture = f; point = p; normal = n; fraction = fr;
            // Returning the fraction shortens the ray to this hit, so later reports are nearer and
            // the last one kept is the nearest. The -1 above makes Box2D ignore the fixture and
            // leave the ray as it is.
            return fr;
        }
    } cb;
    cb.self = this;
    cb.filter = &filter;
    world_->RayCast(&cb, vec(toMetres(origin)), vec(toMetres(origin + dir * distance)));
    if (!cb.fixture) return {};
    RaycastHit2D hit;
    hit.collider = colliderOf(cb.fixture);
    hit.node = &hit.collider->node();
    hit.point = toWorld(vec(cb.point));
    hit.normal = vec(cb.normal);
    hit.distance = cb.fraction * distance;
    return hit;
}

}  // namespace engine
