/*
 * Ties a collider to the physics world while it is enabled and finds the components that hear its
 * contacts. Enabling registers it and refresh marks it dirty, but the shape itself is built later,
 * in Physics2D::sync. physics_ is null while unregistered, which turns refresh and onDisable into
 * no-ops.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>

#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/box2d/Box2dHandles.h"

namespace engine {

void Collider2D::onEnable() {
    if (Physics2D* physics = Physics2D::current()) physics->add(*this);
}

void Collider2D::onDisable() {
    if (physics_) physics_->remove(*this);
}

void Collider2D::refresh() {
    if (physics_) physics_->markDirty(*this);
}

bool Collider2D::overlapPoint(Vec2 world) const {
    if (!fixture_ || !physics_) return false;
    physics_->sync();
    // sync may rebuild or refuse the shape, so the fixture is tested again.
    if (!fixture_) return false;
    Vec2 m = physics_->toMetres(world);
    return sim(fixture_)->TestPoint({m.x, m.y});
}

template <class Handler>
void Collider2D::handlers(std::vector<Handler*>& out) const {
    auto scan = [&out](const Node& n) {
        for (auto& c : n.components())
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->alive()) out.push_back(h);
    };
    scan(node());
    // With the rigidbody on the same node a second scan would list its handlers twice.
    if (attached_ && &attached_->node() != &node()) scan(attached_->node());
}

const Collider2D::HandlerCache& Collider2D::handlerCache() const {
    const Node* bodyNode = attached_ && &attached_->node() != &node() ? &attached_->node() : nullptr;
    HandlerCache& h = handlerCache_;
    uint32_t bodyVersion = bodyNode ? bodyNode->componentsVersion() : 0;
    // The key is both nodes' component versions plus the body node, so attaching to a body on
    // another node also refills the lists.
    if (h.nodeVersion == node().componentsVersion() && h.bodyNode == bodyNode && h.bodyNodeVersion == bodyVersion)
        return h;
    h.nodeVersion = node().componentsVersion();
    h.bodyNode = bodyNode;
    h.bodyNodeVersion = bodyVersion;
    h.collision.clear();
    h.trigger.clear();
    handlers(h.collision);
    handlers(h.trigger);
    h.collisionStay = std::any_of(h.collision.begin(), h.collision.end(),
                                  [](const ICollisionHandler* c) { return c->hearsCollisionStay(); });
    return h;
}

// The template's body is in this source file, so the handler types used elsewhere are instantiated
// here.
template void Collider2D::handlers(std::vector<ICollisionHandler*>&) const;
template void Collider2D::handlers(std::vector<ITriggerHandler*>&) const;
template void Collider2D::handlers(std::vector<IColliderPressHandler*>&) const;

}  // namespace engine
