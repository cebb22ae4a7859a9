/*
 * Pins down the engine's core rules: the order of component callbacks, when destruction and scene
 * switches take effect, node paths and placement, and the numbers Random draws. A probe component
 * writes its callbacks to one shared list, which the tests compare after activating nodes or
 * stepping a frame. Changes to activation show at once, whereas destroy and load requests wait for
 * the end of a step. The random tests need no engine, only a seed set first.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

using namespace engine;

namespace {

// Shared by all probes and emptied in SetUp rather than at the end of a test, which also drops
// what the previous engine's own destruction may have added.
std::vector<std::string> gCalls;

// Updates are counted instead of logged, so the last entry of the list is still a lifecycle call
// after frames have run.
struct Probe : Component {
    ENGINE_COMPONENT(Probe)
public:
    std::string id = "p";
    int updates = 0;
    void awake() override { gCalls.push_back(id + ".awake"); }
    void onEnable() override { gCalls.push_back(id + ".enable"); }
    void start() override { gCalls.push_back(id + ".start"); }
    void update() override { ++updates; }
    void onDisable() override { gCalls.push_back(id + ".disable"); }
    void onDestroy() override { gCalls.push_back(id + ".destroy"); }
};

struct EngineTest : ::testing::Test {
    Engine engine;
    Node* scene = nullptr;
    void SetUp() override {
        gCalls.clear();
        scene = &engine.scenes().sceneRoot();
    }
};

}  // namespace

TEST_F(EngineTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
    Node* n = scene->addChild("A");
    auto* p = n->add<Probe>();
    // Adding to an active node runs awake and enable immediately; start waits for the next step.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.awake", "p.enable"}));
    engine.step();
    EXPECT_EQ(gCalls.back(), "p.start");
    EXPECT_EQ(p->updates, 1);
    n->setActive(false);
    EXPECT_EQ(gCalls.back(), "p.disable");
    engine.step();
    EXPECT_EQ(p->updates, 1);
    n->setActive(true);
    engine.step();
    EXPECT_EQ(p->updates, 2);
}

TEST_F(EngineTest, InactiveObjectsAwakeOnFirstActivation) {
    auto tree = Node::create("T");
    // Switched off while still detached, so that joining the scene does not wake the probe.
    tree->setActive(false);
    tree->add<Probe>();
    scene->adopt(std::move(tree));
    EXPECT_TRUE(gCalls.empty());
    scene->find("T")->setActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.awake", "p.enable"}));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameAndKillsHandles) {
    Node* n = scene->addChild("A");
    auto* p = n->add<Probe>();
    // Once the step has run, the plain pointers dangle and must not be used; the weak handles turn
    // false instead.
    Weak<Node> wn(n);
    Weak<Probe> wp(p);
    engine.destroy(n);
    EXPECT_TRUE(wn);  // still there until the frame ends
    engine.step();
    EXPECT_FALSE(wn);
    EXPECT_FALSE(wp);
    EXPECT_EQ(gCalls.back(), "p.destroy");
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(EngineTest, SceneSwitchHappensAfterTheFrameAndKeepsSurvivingObjects) {
    // Returning false reports that a scene could not be built.
    engine.scenes().setBuilder([](const std::string& name, Node& root) {
        if (name == "Missing") return false;
        root.addChild(name + "Root");
        return true;
    });
    engine.scenes().load("One");
    engine.step();
    ASSERT_EQ(engine.scenes().activeName(), "One");
    Node* keep = engine.scenes().sceneRoot().addChild("Keep");
    keep->add<Probe>()->id = "keep";
    // Must come before the load, as Keep hangs under scene One and would go with it.
    engine.scenes().keepAcrossLoads(*keep);
    Weak<Node> oneRoot(engine.scenes().findPath("OneRoot"));
    engine.scenes().load("Two");
    // A load is only a request; the old scene stays active until the step ends.
    EXPECT_EQ(engine.scenes().activeName(), "One");
    engine.step();
    EXPECT_EQ(engine.scenes().activeName(), "Two");
    EXPECT_FALSE(oneRoot);
    EXPECT_NE(engine.scenes().findPath("Keep"), nullptr);
    EXPECT_NE(engine.scenes().findPath("TwoRoot"), nullptr);
    std::vector<std::string> failed;
    engine.scenes().setLoadFailedHandler([&](const std::string& name) { failed.push_back(name); });
    engine.scenes().load("Missing");
    engine.step();
    // A failed build leaves the current scene and its nodes in place and passes the name to the
    // handler.
    EXPECT_EQ(engine.scenes().activeName(), "Two");
    EXPECT_NE(engine.scenes().findPath("TwoRoot"), nullptr);
    EXPECT_EQ(failed, std::vector<std::string>{"Missing"});
}

TEST_F(EngineTest, SiblingIndexAndPaths) {
    Node* a = scene->addChild("Canvas");
    Node* x = a->addChild("X");
    Node* y = a->addChild("Y");
    // Y moves to index 0 and pushes X to 1.
    y->setAsFirstSibling();
    EXPECT_EQ(a->child(0), y);
    EXPECT_EQ(x->siblingIndex(), 1);
    // Paths start below the scene root, whose own name does not appear.
    EXPECT_EQ(x->path(), "Canvas/X");
    EXPECT_EQ(engine.scenes().findPath("Canvas/Y"), y);
}

TEST_F(EngineTest, ReparentingKeepsWorldPlacement) {
    Node* a = scene->addChild("A");
    a->setPosition({100, 50});
    a->setLocalScale({2, 2, 1});
    Node* b = scene->addChild("B");
    b->setPosition({110, 60});
    // Passing true keeps the world placement, so the local values are worked out anew: (110 - 100)
    // / 2 = 5, and a local scale of 0.5 under the parent's 2 stays 1 in the world.
    b->setParent(a, true);
    EXPECT_NEAR(b->position().x, 110, 1e-3);
    EXPECT_NEAR(b->localPosition().x, 5, 1e-3);
    EXPECT_NEAR(b->lossyScale().x, 1, 1e-3);
    // Passing false keeps the local values instead, so without a parent the local 5 becomes the
    // world position.
    b->setParent(nullptr, false);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_NEAR(b->position().x, 5, 1e-3);
}

TEST_F(EngineTest, RectAnchorsPlaceChildrenInTheParentRectangle) {
    Node* canvas = scene->addChild("Canvas");
    canvas->setSizeDelta({1080, 1920});
    // Centred here, the canvas has its bottom left corner at the origin.
    canvas->setPosition({540, 960});
    Node* bar = canvas->addChild("Bar");
    // The anchors span the parent's bottom edge, so the size delta is added to the full width
    // (1080 + 0) but is the whole height (0 + 200).
    bar->setAnchors({0, 0}, {1, 0});
    bar->setPivot({0.5f, 0});
    bar->setSizeDelta({0, 200});
    bar->setAnchoredPosition({0, 0});
    Rect r = bar->worldBounds();
    EXPECT_NEAR(r.x, 0, 1e-3);
    EXPECT_NEAR(r.y, 0, 1e-3);
    EXPECT_NEAR(r.w, 1080, 1e-3);
    EXPECT_NEAR(r.h, 200, 1e-3);
    // The other direction: the anchor point is at world (540, 0) and the pivot moves to y 100,
    // which makes the anchored y 100.
    bar->setPosition({540, 100});
    EXPECT_NEAR(bar->anchoredPosition().y, 100, 1e-3);
}

TEST(RandomTest, IntegerRangeExcludesHighFloatRangeIncludesBoth) {
    Random::seed(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(0, 2);
        ASSERT_TRUE(v == 0 || v == 1);
        sawLow |= v == 0;
        float f = Random::range(0.6f, 1.0f);
        ASSERT_GE(f, 0.6f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty range gives its low end.
    EXPECT_EQ(Random::range(5, 5), 5);
}

// Seeded, the integer draws are these on every platform: the desktop's since the first seeded runs
// (the page's C++ library drew others through its own std::uniform_int_distribution).
TEST(RandomTest, ASeedDrawsTheSameIntegersOnEveryPlatform) {
    struct Case {
        int low, high;
        std::vector<int> draws;
    };
    const Case cases[] = {
        {0, 5, {0, 0, 2, 0, 1, 4}},
        {-3, 7, {1, -3, 2, 3, -3, 2}},
        {0, 2, {1, 0, 0, 0, 0, 1}},
        {10, 1000000007, {474593814, 269939513, 286041824, 748990789, 458124559, 306186685}},
        {INT_MIN, INT_MAX, {-765538829, -1661404670, -1634865589, -1850620010, 836491759, 634782100}},
        {-100, -99, {-100, -100, -100, -100, -100, -100}},
    };
    // Seeded once for the whole table: the cases share one stream, so reordering them or changing
    // how many draws a case takes alters the numbers after it.
    Random::seed(1);
    for (const Case& c : cases) {
        std::vector<int> drawn;
        for (size_t i = 0; i < c.draws.size(); ++i) drawn.push_back(Random::range(c.low, c.high));
        EXPECT_EQ(drawn, c.draws) << c.low << " to " << c.high;
    }
}

#if defined(__GLIBCXX__)
// A game's own generators draw through Random::range too, the desktop's library's way: here, built with
// that library, every draw equals its std::uniform_int_distribution's.
template <class Generator>
void expectTheDesktopLibrarysDraws() {
    // The high end is excluded, as in Random::range, while the library's includes it; hence the
    // high - 1 below, which cannot overflow for these pairs.
    const std::pair<int, int> ranges[] = {{0, 1}, {0, 5}, {-3, 7}, {1, 6}, {10, 1000000007}, {INT_MIN, INT_MAX}};
    for (const auto& [low, high] : ranges) {
        for (uint32_t seed : {1u, 42u, 0xdeadbeefu}) {
            // Both generators start equal and advance separately. If one side used up more values
            // for a draw, the later draws would drift apart and show it.
            Generator ours(seed), theirs(seed);
            std::uniform_int_distribution<int> library(low, high - 1);
            for (int i = 0; i < 200; ++i)
                ASSERT_EQ(Random::range(ours, low, high), library(theirs)) << low << " to " << high;
        }
    }
}

TEST(RandomTest, AGamesOwnGeneratorDrawsAsTheDesktopsLibraryDoes) {
    // One generator yields 32-bit values and the other 64-bit ones, so narrowing to a range is
    // tested from both widths.
    expectTheDesktopLibrarysDraws<std::mt19937>();
    expectTheDesktopLibrarysDraws<std::mt19937_64>();
}
#endif
