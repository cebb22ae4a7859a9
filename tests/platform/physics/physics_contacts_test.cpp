#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

struct ContactCase {
    const char* name;
    bool trigger;
    const char* expectBall;
    const char* expectZone;
};

// Keeps the first collision it hears.
struct FirstCollision : Component, ICollisionHandler {
    ENGINE_COMPONENT(FirstCollision)
public:
    Collision2D first;
    bool seen = false;
    void onCollisionEnter2D(const Collision2D& c) override {
        if (!seen) first = c;
        seen = true;
    }
};

// Hears enters and exits only, and says so.
struct NoStays : ContactLog {
    ENGINE_COMPONENT(NoStays)
public:
    bool hearsCollisionStay() const override { return false; }
};

}  // namespace

// A ball drifts through a zone (solid or trigger), then leaves it: enter, stays, exit on both sides.
TEST_F(PhysicsTest, EnterStayExitReachBothNodesInOrder) {
    const ContactCase cases[] = {
        {"collision", false, "enter:Zone stay:Zone exit:Zone", "enter:Ball stay:Ball exit:Ball"},
        {"trigger", true, "trigger-enter:Zone trigger-stay:Zone trigger-exit:Zone",
         "trigger-enter:Ball trigger-stay:Ball trigger-exit:Ball"},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* zone = ground({0, 0}, {2, 2}, "Zone");
        zone->get<BoxCollider2D>()->setTrigger(c.trigger);
        auto* zoneLog = zone->add<ContactLog>();
        Node* b = ball({0, 1.4f});
        auto* ballLog = b->add<ContactLog>();
        b->get<Rigidbody2D>()->setGravityScale(c.trigger ? 0 : 1);
        if (c.trigger) b->get<Rigidbody2D>()->setVelocity({0, -1});
        seconds(1);
        b->get<Rigidbody2D>()->setGravityScale(0);
        b->get<Rigidbody2D>()->setVelocity({0, 0});
        b->setPosition({0, 10});  // moved away by code
        seconds(0.5f);
        EXPECT_EQ(ballLog->summary(), c.expectBall);
        EXPECT_EQ(zoneLog->summary(), c.expectZone);
        engine.destroyImmediate(zone);
        engine.destroyImmediate(b);
    }
}

// A ball rests on the ground; the ground's handler ignores stays, the ball's hears them.
TEST_F(PhysicsTest, StaysReachOnlyHandlersThatHearThem) {
    Node* g = ground();
    auto* deaf = g->add<NoStays>();
    Node* b = ball({0, 0.6f});
    auto* hearing = b->add<ContactLog>();
    seconds(0.5f);
    EXPECT_EQ(deaf->summary(), "enter:Ball");
    EXPECT_EQ(hearing->summary(), "enter:Ground stay:Ground");
    b->setPosition({0, 10});
    seconds(0.2f);
    EXPECT_EQ(deaf->summary(), "enter:Ball exit:Ball");
}

TEST_F(PhysicsTest, CollisionCarriesPointNormalAndOther) {
    Node* g = ground();
    Node* b = ball({0, 3});
    auto* probe = b->add<FirstCollision>();
    seconds(1.5f);
    ASSERT_TRUE(probe->seen);
    EXPECT_EQ(probe->first.other.get(), g);
    EXPECT_EQ(probe->first.collider, b->get<Collider2D>());
    EXPECT_NEAR(probe->first.point.y, 0.5f, 0.05f);
    EXPECT_NEAR(probe->first.normal.y, -1.0f, 1e-3f);  // from the ball towards the ground
    EXPECT_GT(probe->first.relativeVelocity.y, 1.0f);   // the ground comes up at the falling ball
}

TEST_F(PhysicsTest, DestroyingANodeInItsOwnCallbackIsSafe) {
    ground();
    auto* groundLog = scene->find("Ground")->add<ContactLog>();
    Node* b = ball({0, 2});
    Weak<Node> weak(b);
    auto* log = b->add<ContactLog>();
    int calls = 0;
    log->onCall = [&](ContactLog& self, const std::string&) {
        ++calls;
        destroy(&self.node());
        destroy(&self.node());  // twice is harmless
    };
    seconds(2);
    EXPECT_FALSE(weak);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(groundLog->summary(), "enter:Ball");  // no exit from a collider that is gone
}

TEST_F(PhysicsTest, CallbacksMayCreateAndDestroyBodies) {
    ground();
    Node* b = ball({0, 2});
    auto* log = b->add<ContactLog>();
    // Like two fruits merging: on the first touch, both go and a new one takes their place.
    Node* spawned = nullptr;
    log->onCall = [&](ContactLog& self, const std::string& call) {
        if (call != "enter:Ground" || spawned) return;
        spawned = ball({0, 4}, 0.25f, "Spawned");
        spawned->add<ContactLog>();
        destroy(&self.node());
    };
    seconds(3);
    ASSERT_NE(spawned, nullptr);
    EXPECT_NEAR(spawned->position().y, 0.75f, 0.03f);
    EXPECT_EQ(spawned->get<ContactLog>()->summary(), "enter:Ground stay:Ground");
}

TEST_F(PhysicsTest, RebuiltShapesKeepTheirContacts) {
    ground();
    Node* b = ball({0, 1});
    auto* log = b->add<ContactLog>();
    seconds(0.5f);
    for (int i = 1; i <= 10; ++i) {  // a scale tween rebuilds the shape each step
        b->setLocalScale(Vec3::one() * (1 + 0.05f * i));
        engine.step();
    }
    seconds(0.5f);
    EXPECT_NEAR(b->position().y, 0.5f + 0.5f * 1.5f, 0.03f);
    EXPECT_EQ(log->summary(), "enter:Ground stay:Ground");
}

TEST_F(PhysicsTest, DisablingAColliderEndsItsContacts) {
    Node* zone = ground({0, 0}, {2, 2}, "Zone");
    zone->get<BoxCollider2D>()->setTrigger(true);
    Node* b = ball({0, 0});
    b->get<Rigidbody2D>()->setGravityScale(0);
    auto* log = b->add<ContactLog>();
    engine.step(3);
    zone->get<Collider2D>()->setEnabled(false);
    engine.step(3);
    EXPECT_EQ(log->summary(), "trigger-enter:Zone trigger-stay:Zone trigger-exit:Zone");
}
