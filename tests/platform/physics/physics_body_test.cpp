/*
 * Runs the physics world for set times and checks where bodies end up under gravity, velocities
 * and impulses, and how changes made to nodes by code reach them. Several tests call overlapPoint
 * straight after a change, without a step between, so the query itself has to take the change into
 * account. Loose tolerances allow for stepwise integration and resting contacts; exact comparisons
 * are kept for bodies that must not move.
 */
#include "PhysicsFixture.h"

using namespace physics_test;

TEST_F(PhysicsTest, FallingBodyLandsAndRestsOnStaticBox) {
    ground({0, 0}, {20, 1});
    Node* b = ball({0, 5});
    // The drop of 4 units takes about 0.9 seconds at 9.81, which leaves two seconds to settle.
    seconds(3);
    EXPECT_NEAR(b->position().y, 1.0f, 0.03f);  // ground top at 0.5, radius 0.5
    EXPECT_NEAR(b->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(b->get<Rigidbody2D>()->velocity().length(), 0.0f, 0.05f);
    seconds(2);
    // Sleep comes after a spell of rest, hence the extra two seconds; the height must not change
    // with it.
    EXPECT_FALSE(b->get<Rigidbody2D>()->isAwake());
    EXPECT_NEAR(b->position().y, 1.0f, 0.03f);
}

TEST_F(PhysicsTest, GravityScaleZeroHangsAndVelocityCarriesIt) {
    Node* b = ball({0, 5});
    auto* rb = b->get<Rigidbody2D>();
    rb->setGravityScale(0);
    seconds(1);
    EXPECT_NEAR(b->position().y, 5.0f, 1e-4f);
    rb->setVelocity({2, 0});
    seconds(1);
    EXPECT_NEAR(b->position().x, 2.0f, 0.01f);
    EXPECT_NEAR(b->position().y, 5.0f, 1e-4f);
    rb->setGravityScale(2);  // a released fruit falls twice as fast
    seconds(0.5f);
    // The closed formula gives a fall of about 2.45 units. Integration in steps differs slightly
    // from it, which the 0.15 tolerance covers.
    EXPECT_NEAR(b->position().y, 5.0f - 0.5f * 9.81f * 2 * 0.25f, 0.15f);
}

TEST_F(PhysicsTest, ForcesAndImpulsesInSceneUnits) {
    Node* b = ball({0, 0});
    auto* rb = b->get<Rigidbody2D>();
    rb->setGravityScale(0);
    rb->setMass(2);
    rb->addForce({4, 0}, ForceMode::Impulse);  // before the body exists: applied when it is made
    engine.step();
    // Impulse over mass: 4 / 2 = 2.
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-3f);
    rb->addForce({0, 2}, ForceMode::Impulse);
    // Now that the body exists, an impulse shows in the velocity at once, without a step: 2 / 2 =
    // 1.
    EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-3f);
    EXPECT_NEAR(rb->mass(), 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, NodesMovedByCodeMoveTheirBodies) {
    Node* wall = ground({0, 0}, {1, 1}, "Wall");
    Node* b = ball({0, 3});
    b->get<Rigidbody2D>()->setGravityScale(0);
    engine.step();
    wall->setPosition({5, 0});  // a static collider moved by code
    b->setPosition({5, 2});     // and a dynamic body teleported
    // No step has run since the moves, so the query must find both colliders at their new places.
    EXPECT_EQ(physics->overlapPoint({5, 0}), wall->get<Collider2D>());
    EXPECT_EQ(physics->overlapPoint({5, 2}), b->get<Collider2D>());
    b->get<Rigidbody2D>()->setGravityScale(1);
    seconds(2);
    EXPECT_NEAR(b->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(b->position().y, 1.0f, 0.03f);  // landed on the moved wall
}

TEST_F(PhysicsTest, RigidbodyAddedAndRemovedAtRunTime) {
    ground({0, 0});
    Node* box = scene->addChild("Crate");
    box->setPosition({0, 4});
    box->add<BoxCollider2D>();
    seconds(0.5f);
    EXPECT_EQ(box->position().y, 4.0f);  // a collider alone is static
    auto* rb = box->add<Rigidbody2D>();
    seconds(0.3f);
    EXPECT_LT(box->position().y, 3.9f);
    destroy(rb);
    engine.step();
    // Read after the step that carries out the removal, so motion before that point does not
    // count.
    float y = box->position().y;
    seconds(0.5f);
    EXPECT_EQ(box->position().y, y);
    // Removing the body must leave the collider in the world, static again.
    EXPECT_TRUE(box->get<Collider2D>()->hasShape());
    EXPECT_EQ(physics->overlapPoint({0, y}), box->get<Collider2D>());
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsVelocityAndIgnoresGravity) {
    Node* b = ball({0, 0});
    auto* rb = b->get<Rigidbody2D>();
    rb->setBodyType(BodyType::Kinematic);
    rb->setVelocity({0, 1});
    seconds(1);
    // Gravity is still on; a dynamic body would end about 4.9 units lower than its velocity alone
    // takes it.
    EXPECT_NEAR(b->position().y, 1.0f, 0.01f);
}

TEST_F(PhysicsTest, ShapesFollowTheNodeScale) {
    Node* b = scene->addChild("Scaled");
    b->add<CircleCollider2D>()->setRadius(1);
    b->setLocalScale({0.5f, 0.5f, 1});
    // Radius 1 at scale 0.5 reaches 0.5, so 0.45 is inside and 0.55 outside. At scale 2 it reaches
    // 2.
    EXPECT_NE(physics->overlapPoint({0.45f, 0}), nullptr);
    EXPECT_EQ(physics->overlapPoint({0.55f, 0}), nullptr);
    b->setLocalScale({2, 2, 1});
    EXPECT_NE(physics->overlapPoint({1.9f, 0}), nullptr);
}

TEST_F(PhysicsTest, PixelScaleKeepsMotionInSceneUnits) {
    // 100 units make a metre, so -981 is ordinary gravity in scene units. The ground's top is at
    // 100 + 25 = 125 and the ball rests one radius of 40 above it.
    physics->setUnitsPerMetre(100);
    physics->setGravity({0, -981});
    ground({540, 100}, {1080, 50});
    Node* b = ball({540, 900}, 40);
    seconds(4);
    EXPECT_NEAR(b->position().y, 125.0f + 40.0f, 3.0f);
}

TEST_F(PhysicsTest, InactiveNodesLeaveTheWorld) {
    Node* b = ball({0, 0});
    b->get<Rigidbody2D>()->setGravityScale(0);
    engine.step();
    b->setActive(false);
    // Asked without a step: the switch has to take effect by the next query, in both directions.
    EXPECT_EQ(physics->overlapPoint({0, 0}), nullptr);
    b->setActive(true);
    EXPECT_EQ(physics->overlapPoint({0, 0}), b->get<Collider2D>());
}
