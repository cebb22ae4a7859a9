/*
 * Steps an engine with Physics2D in place and records contacts as text, so a test can compare a
 * whole contact history with one string. A node from ground has a collider and no body, which
 * makes it static, while ball adds a Rigidbody2D that gravity moves. Time passes in fixed steps
 * through seconds, independent of the wall clock.
 */
#pragma once
// A small world for physics tests: an engine with physics, a scene root, and helpers that make
// the usual bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Records every contact callback as "kind:otherName".
struct ContactLog : Component, ICollisionHandler, ITriggerHandler {
    ENGINE_COMPONENT(ContactLog)
public:
    std::vector<std::string> calls;
    // Optional hook, run after the call is recorded; tests use it to create or destroy nodes in
    // the middle of a callback.
    std::function<void(ContactLog&, const std::string&)> onCall;

    void onCollisionEnter2D(const Collision2D& c) override { note("enter", c.otherCollider->node().name()); }
    void onCollisionStay2D(const Collision2D& c) override { note("stay", c.otherCollider->node().name()); }
    void onCollisionExit2D(const Collision2D& c) override { note("exit", c.otherCollider->node().name()); }
    void onTriggerEnter2D(Collider2D& o) override { note("trigger-enter", o.node().name()); }
    void onTriggerStay2D(Collider2D& o) override { note("trigger-stay", o.node().name()); }
    void onTriggerExit2D(Collider2D& o) override { note("trigger-exit", o.node().name()); }

    // The calls with repeated stays folded into one: "enter:A stay:A exit:A".
    std::string summary() const {
        std::string out, last;
        for (auto& c : calls) {
            // Compares with the previous entry only, so stays that alternate between two colliders
            // are not folded. Repeated enters and exits are kept, which lets a doubled one show up
            // in a comparison.
            if (c == last && c.find("stay") != std::string::npos) continue;
            out += (out.empty() ? "" : " ") + c;
            last = c;
        }
        return out;
    }

private:
    void note(const char* kind, const std::string& other) {
        std::string call = std::string(kind) + ":" + other;
        calls.push_back(call);
        if (onCall) onCall(*this, call);
    }
};

struct PhysicsTest : ::testing::Test {
    // Must stay the first member, since the initialisers of physics and scene below use it.
    Engine engine;
    Physics2D* physics = engine.emplace<Physics2D>();
    Node* scene = &engine.scenes().sceneRoot();

    Node* ground(Vec2 at = {0, 0}, Vec2 size = {20, 1}, std::string name = "Ground") {
        Node* n = scene->addChild(std::move(name));
        n->setPosition(at);
        n->add<BoxCollider2D>()->setSize(size);
        return n;
    }
    Node* ball(Vec2 at, float radius = 0.5f, std::string name = "Ball") {
        Node* n = scene->addChild(std::move(name));
        n->setPosition(at);
        n->add<Rigidbody2D>();
        n->add<CircleCollider2D>()->setRadius(radius);
        return n;
    }
    // The added 0.5 rounds to the nearest step before int cuts the fraction: with a step of 0.02,
    // half a second gives 25.5 and so 25 steps, even if the division lands just under 25.
    void seconds(float s) { engine.step(int(s / engine.time().fixedDeltaTime + 0.5f)); }
};

}  // namespace physics_test
