/*
 * Gives colliders sizes, radii and points that cannot form a shape and checks that each is refused
 * with a single log line instead of a broken shape. The other tests cover recovery after a bad
 * size is corrected, the convex hull used for a dented polygon, and the order of offset and
 * rotation. Tests that expect messages mute the log with Log::setQuiet, while Log::Capture still
 * collects the lines.
 */
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

// NaN makes ordered comparisons false, so a plain "size <= 0" test would let it through; it needs
// a case of its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct BadShape {
    const char* what;
    std::function<void(Node&)> make;
};

}  // namespace

TEST_F(PhysicsTest, InvalidGeometryIsRefusedWithALogLine) {
    const BadShape cases[] = {
        {"zero box", [](Node& n) { n.add<BoxCollider2D>()->setSize({0, 1}); }},
        {"negative box", [](Node& n) { n.add<BoxCollider2D>()->setSize({1, -2}); }},
        {"NaN box", [](Node& n) { n.add<BoxCollider2D>()->setSize({kNaN, 1}); }},
        {"infinite offset", [](Node& n) { n.add<BoxCollider2D>()->setOffset({kInf, 0}); }},
        {"zero radius", [](Node& n) { n.add<CircleCollider2D>()->setRadius(0); }},
        {"infinite radius", [](Node& n) { n.add<CircleCollider2D>()->setRadius(kInf); }},
        {"two points", [](Node& n) { n.add<PolygonCollider2D>()->setPoints({{0, 0}, {1, 0}}); }},
        {"nine points",
         [](Node& n) {
             std::vector<Vec2> p;
             // The angles run from 0 to 5.6, less than a full turn, so the nine points form a
             // proper convex polygon and only their number is at fault.
             for (int i = 0; i < 9; ++i) p.push_back({std::cos(i * 0.7f), std::sin(i * 0.7f)});
             n.add<PolygonCollider2D>()->setPoints(p);
         }},
        {"points in a line", [](Node& n) { n.add<PolygonCollider2D>()->setPoints({{0, 0}, {1, 1}, {2, 2}}); }},
        {"repeated point", [](Node& n) { n.add<PolygonCollider2D>()->setPoints({{0, 0}, {0, 0}, {1, 1}}); }},
        {"NaN point", [](Node& n) { n.add<PolygonCollider2D>()->setPoints({{0, 0}, {kNaN, 0}, {1, 1}}); }},
        {"scaled to nothing",
         [](Node& n) {
             // The circle keeps its default radius; the zero scale alone makes it vanish.
             n.setLocalScale({0, 0, 1});
             n.add<CircleCollider2D>();
         }},
    };
    Log::setQuiet(true);
    for (const BadShape& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so the line count below covers this case alone.
        Log::Capture log;
        Node* n = scene->addChild("Bad");
        c.make(*n);
        n->add<Rigidbody2D>();
        // Two steps give a repeated message the chance to appear.
        engine.step(2);
        auto* collider = n->get<Collider2D>();
        EXPECT_FALSE(collider->hasShape());
        EXPECT_TRUE(log.contains("no shape")) << (log.lines().empty() ? "" : log.lines().front());
        EXPECT_TRUE(log.contains("Bad"));
        EXPECT_EQ(log.lines().size(), 1u);  // once, not every step
        engine.destroyImmediate(n);
    }
    // The switch is global and would mute later tests if left on. The EXPECT checks above do not
    // return early, so this line is reached even when they fail.
    Log::setQuiet(false);
}

TEST_F(PhysicsTest, RefusedShapeComesBackWhenFixed) {
    Log::setQuiet(true);
    Node* n = scene->addChild("Box");
    auto* box = n->add<BoxCollider2D>();
    box->setSize({0, 0});
    engine.step();
    EXPECT_FALSE(box->hasShape());
    box->setSize({1, 1});
    // No step since the new size: the query finds the shape already restored, and 0.4 lies within
    // the half width of 0.5.
    EXPECT_EQ(physics->overlapPoint({0.4f, 0.4f}), box);
    Log::setQuiet(false);
}

TEST_F(PhysicsTest, ConcavePolygonUsesItsHullWithANote) {
    Log::setQuiet(true);
    Log::Capture log;
    Node* n = scene->addChild("Arrow");
    auto* poly = n->add<PolygonCollider2D>();
    poly->setPoints({{-1, -1}, {0, -0.2f}, {1, -1}, {0, 1}});  // a dent at the bottom
    // (0, -0.5) lies below the dent at y = -0.2, outside the outline, but above the hull's bottom
    // edge at y = -1.
    EXPECT_EQ(physics->overlapPoint({0, -0.5f}), poly);
    EXPECT_TRUE(log.contains("convex hull"));
    Log::setQuiet(false);
}

TEST_F(PhysicsTest, PolygonFollowsOffsetAndRotation) {
    Node* n = scene->addChild("Tri");
    n->setEulerAngles({0, 0, 90});
    auto* poly = n->add<PolygonCollider2D>();
    poly->setPoints({{0, 0}, {2, 0}, {0, 0.5f}});
    poly->setOffset({1, 0});
    // The offset triangle (1,0) (3,0) (1,0.5) turned a quarter: (0,1) (0,3) (-0.5,1).
    EXPECT_EQ(physics->overlapPoint({-0.1f, 1.5f}), poly);
    // This is where (-0.1, 1.5) lies before the quarter turn, so a triangle left unrotated would
    // be hit here.
    EXPECT_EQ(physics->overlapPoint({1.5f, 0.1f}), nullptr);
}
