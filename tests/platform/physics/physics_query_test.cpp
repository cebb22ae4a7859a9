/*
 * Checks point, circle, box, collider and ray queries against small scenes with known edges. Apart
 * from one short run in the last test no step is made, so the queries themselves must pick up
 * nodes that were just added or moved. The buffer forms return how many entries they wrote, and a
 * QueryFilter narrows results by trigger or layer. The last two tests move, turn, scale or resize
 * nodes above a collider and expect the collider to be found where its node now is.
 */
#include "PhysicsFixture.h"

using namespace physics_test;

TEST_F(PhysicsTest, PointQueryFindsTheTopmostCollider) {
    Node* back = ground({0, 0}, {2, 2}, "Back");
    Node* front = ground({0, 0}, {1, 1}, "Front");
    front->setPosition({0, 0, -1});  // nearer the camera
    EXPECT_EQ(physics->overlapPoint({0.2f, 0.2f}), front->get<Collider2D>());
    // (0.8, 0.8) is past Front's half width of 0.5 but within Back's half width of 1.
    EXPECT_EQ(physics->overlapPoint({0.8f, 0.8f}), back->get<Collider2D>());
    EXPECT_EQ(physics->overlapPoint({3, 3}), nullptr);
    // Same depth: the one drawn last (later in the hierarchy) is on top.
    front->setPosition({0, 0, 0});
    EXPECT_EQ(physics->overlapPoint({0.2f, 0.2f}), front->get<Collider2D>());
    Collider2D* all[4];
    EXPECT_EQ(physics->overlapPointAll({0.2f, 0.2f}, all), 2);
}

TEST_F(PhysicsTest, CircleAndBoxQueriesWithBuffersAndFilters) {
    // Centres at x = 0, 2, 4, 6 and 8, each reaching 0.5 to either side.
    for (int i = 0; i < 5; ++i) ground({float(i) * 2, 0}, {1, 1}, "B" + std::to_string(i));
    Node* sensor = ground({0, 2}, {1, 1}, "Sensor");
    sensor->get<BoxCollider2D>()->setTrigger(true);

    EXPECT_EQ(physics->overlapCircle({2, 0}, 1.6f).size(), 3u);  // B0 edge at 0.5, B1, B2 edge at 3.5
    Collider2D* buffer[2];
    EXPECT_EQ(physics->overlapCircle({2, 0}, 1.6f, buffer), 2);  // stops when the buffer is full
    // The circle reaches down to y = 0.4, just under B0's top at 0.5, and the sensor starts at
    // 1.5. Without triggers only B0 is left.
    EXPECT_EQ(physics->overlapCircle({0, 1.5f}, 1.1f).size(), 2u);  // B0 and the sensor
    QueryFilter solids;
    solids.includeTriggers = false;
    EXPECT_EQ(physics->overlapCircle({0, 1.5f}, 1.1f, solids).size(), 1u);
    // The box spans x from 1.5 to 6.5 and meets B1, B2 and B3. Turned by 90 degrees it spans only
    // 3.75 to 4.25 and meets B2 alone.
    EXPECT_EQ(physics->overlapBox({4, 0}, {5, 0.5f}, 0).size(), 3u);
    EXPECT_EQ(physics->overlapBox({4, 0}, {5, 0.5f}, 90).size(), 1u);
    scene->find("B2")->layer = 3;
    QueryFilter notLayer3;
    // Clears bit 3 and leaves the other layers set, so B2 drops out and B1 and B3 remain.
    notLayer3.layerMask = ~(1u << 3);
    EXPECT_EQ(physics->overlapBox({4, 0}, {5, 0.5f}, 0, notLayer3).size(), 2u);
    EXPECT_EQ(physics->overlapCircle({0, 0}, -1).size(), 0u);  // a bad query finds nothing
}

TEST_F(PhysicsTest, OverlapColliderSkipsItselfAndTriggers) {
    ball({0, 0}, 0.5f, "A");
    ball({0.8f, 0}, 0.5f, "B");
    Node* t = ground({-0.8f, 0}, {1, 1}, "T");
    t->get<BoxCollider2D>()->setTrigger(true);
    Node* area = scene->addChild("Area");
    auto* areaCollider = area->add<CircleCollider2D>();
    // A, B and T all reach into this circle. The filter applies to what is found, so the area can
    // be a trigger itself and still be asked about.
    areaCollider->setRadius(1.2f);
    areaCollider->setTrigger(true);
    Collider2D* found[10];
    QueryFilter solids;
    solids.includeTriggers = false;
    int n = physics->overlapCollider(*areaCollider, found, solids);
    std::vector<std::string> names;
    // Only the first n entries were written; the rest of the array is uninitialised.
    for (int i = 0; i < n; ++i) names.push_back(found[i]->node().name());
    // Sorted so that the test does not depend on the order of the results.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

TEST_F(PhysicsTest, RaycastReportsTheNearestHit) {
    ground({5, 0}, {2, 2}, "Near");
    ground({10, 0}, {2, 2}, "Far");
    // The direction has length 3, yet the distance comes back as 4 scene units, so its length does
    // not scale the result. Near's left side is at 5 - 1 = 4.
    RaycastHit2D hit = physics->raycast({0, 0}, {3, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.node->name(), "Near");
    EXPECT_NEAR(hit.point.x, 4.0f, 0.02f);
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    // A reach of 3.5 stops short of the side at 4.
    EXPECT_FALSE(physics->raycast({0, 0}, {1, 0}, 3.5f));
    EXPECT_FALSE(physics->raycast({0, 0}, {0, 1}));
    // A zero direction points nowhere and hits nothing.
    EXPECT_FALSE(physics->raycast({0, 0}, {0, 0}));
}

TEST_F(PhysicsTest, QueriesSeeEveryWayANodeAboveAColliderIsPlacedByCode) {
    Node* board = scene->addChild("Board");
    Node* cell = board->addChild("Cell");
    cell->add<BoxCollider2D>()->setSize({1, 1});
    Node* other = ground({10, 10}, {1, 1}, "Other");
    EXPECT_EQ(physics->overlapPoint({0, 0}), cell->get<Collider2D>());

    struct Case { const char* what; std::function<void()> place; Vec2 findAt; };
    // The cases run in order and build on each other. With the board at (3, 0), the cell's local
    // (1, 0) turned by 90 degrees lands on (3, 1). With the turn undone and a scale of 4 it is at
    // 3 + 4 = 7. Under Other the false argument keeps the local position, giving 10 + 1 = 11.
    const Case table[] = {
        {"the parent moved", [&] { board->setPosition({3, 0}); }, {3, 0}},
        {"the parent turned", [&] { cell->setLocalPosition({1, 0}); board->setLocalEulerAngles({0, 0, 90}); }, {3, 1}},
        {"the parent scaled", [&] { board->setLocalEulerAngles({}); board->setLocalScale({4, 4, 1}); }, {7, 0}},
        {"moved under another parent", [&] { cell->setParent(other, false); }, {11, 10}},
    };
    for (const Case& c : table) {
        c.place();
        EXPECT_EQ(physics->overlapPoint(c.findAt), cell->get<Collider2D>()) << c.what;
        // Asked again with nothing moved, and after an unrelated node moved, it is still there.
        EXPECT_EQ(physics->overlapPoint(c.findAt), cell->get<Collider2D>()) << c.what;
        scene->addChild("Elsewhere")->setPosition({50, 50});
        EXPECT_EQ(physics->overlapPoint(c.findAt), cell->get<Collider2D>()) << c.what;
    }
}

TEST_F(PhysicsTest, QueriesSeeAPanelResizedAboveAnAnchoredColliderAndABodyCarriedByItsParent) {
    // A slot pinned to its panel's top right corner moves when only the panel changes size.
    Node* panel = scene->addChild("Panel");
    panel->setSizeDelta({4, 4});
    Node* slot = panel->addChild("Slot");
    slot->setAnchors({1, 1}, {1, 1});
    slot->add<BoxCollider2D>()->setSize({1, 1});
    // A 4 x 4 panel about the origin has its top right corner at (2, 2); at 8 x 8 the corner is at
    // (4, 4), and the slot no longer covers the old spot.
    EXPECT_EQ(physics->overlapPoint({2, 2}), slot->get<Collider2D>());
    panel->setSizeDelta({8, 8});
    EXPECT_EQ(physics->overlapPoint({4, 4}), slot->get<Collider2D>());
    EXPECT_EQ(physics->overlapPoint({2, 2}), nullptr);

    // A body whose parent is moved by code goes with it, between steps and after one.
    Node* tray = scene->addChild("Tray");
    Node* piece = tray->addChild("Piece");
    piece->setPosition({-10, 0});
    // Kinematic, so gravity does not move the piece and its place changes with the tray alone.
    piece->add<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
    piece->add<BoxCollider2D>()->setSize({1, 1});
    EXPECT_EQ(physics->overlapPoint({-10, 0}), piece->get<Collider2D>());
    tray->setPosition({0, -10});
    EXPECT_EQ(physics->overlapPoint({-10, -10}), piece->get<Collider2D>());
    // Steps once the body exists, so the next move tests a body that the simulation has already
    // handled.
    seconds(0.1f);
    tray->setPosition({0, -20});
    EXPECT_EQ(physics->overlapPoint({-10, -20}), piece->get<Collider2D>());
    // The node itself must follow too, not be put back to where its body was before the tray
    // moved.
    EXPECT_NEAR(piece->position().y, -20, 1e-4f);
}
