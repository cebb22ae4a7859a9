/*
 * Exercises templates in three ways: instantiated from a file, included by a "template" key in
 * scene text, and cloned from a live node. The fixture writes one small template, Shapes/Box,
 * before each test. Most checks follow references: those within a template or cloned subtree must
 * point into the new copy, while those to nodes outside it must stay as they are. Placement is
 * checked both relative to the parent and in world space.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/Templates.h"
#include "support/DataProbe.h"
#include "support/TempAssets.h"

using namespace engine;
using testsupport::DataProbe;

namespace {

// Member order matters: scene is initialised from engine, so it has to be declared after it.
// GoogleTest builds a new fixture for each test, so nodes added in one test don't reach the next.
struct TemplatesTest : ::testing::Test {
    testsupport::TempAssets assets;
    Engine engine;
    Node* scene = &engine.scenes().sceneRoot();

    void SetUp() override {
        // A template uses the same node list as a scene. Its name is the path below resources
        // without the extension, here "Shapes/Box".
        assets.write("resources/Shapes/Box.json", R"({"nodes": [
            {"name": "Box", "id": "box", "transform": {"position": [1, 2, 0]},
             "components": [{"type": "DataProbe", "fields": {"count": 1, "target": "#lid"}}],
             "children": [{"name": "Lid", "id": "lid"}]}
        ]})");
    }
};

}  // namespace

TEST_F(TemplatesTest, InstantiatesUnderParentWithAwakeOnceTheTreeIsComplete) {
    Node* parent = scene->addChild("Parent");
    parent->setLocalPosition({10, 0, 0});
    // By default the template's position counts from the parent: 10 + 1 gives x = 11. With true as
    // the third argument it is kept as a world position, so x stays 1 under a parent at 10.
    Node* local = Templates::instantiate("Shapes/Box", parent);
    Node* world = Templates::instantiate("Shapes/Box", parent, true);
    ASSERT_TRUE(local && world);
    EXPECT_EQ(local->parent(), parent);
    EXPECT_EQ(local->position(), Vec3(11, 2, 0));
    EXPECT_EQ(world->position(), Vec3(1, 2, 0));
    auto* probe = local->get<DataProbe>();
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_TRUE(probe->targetSeenInAwake);
    // Both instances come from one file with the same ids, yet each "#lid" has to lead to the Lid
    // of its own instance.
    EXPECT_EQ(probe->target.get(), local->find("Lid"));

    Log::setQuiet(true);
    // An unknown template gives a null pointer, so callers have to check the result.
    EXPECT_EQ(Templates::instantiate("Shapes/Nothing", parent), nullptr);
    Log::setQuiet(false);
}

TEST_F(TemplatesTest, TemplateNodesTakeOverridesAndReferencesOfTheOuterFile) {
    // The node starts out as the template's root, and the outer keys are then laid over it. The
    // first DataProbe entry meets the probe the template already has and changes only count; the
    // second has no counterpart left and becomes a new component.
    SceneData data = SceneLoader::loadText(R"({"nodes": [
        {"name": "Root", "children": [
            {"template": "Shapes/Box", "name": "Mine", "id": "mine",
             "components": [{"type": "DataProbe", "fields": {"count": 7}},
                            {"type": "DataProbe", "fields": {"target": "#mine"}}],
             "children": [{"name": "Extra"}]}
        ]}
    ]})", "outer.json");
    ASSERT_TRUE(data.ok()) << data.error;
    Node* mine = data.roots[0]->find("Mine");
    ASSERT_TRUE(mine);
    auto probes = mine->getAll<DataProbe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->count, 7);                      // the template's component, overridden
    EXPECT_EQ(probes[0]->target.get(), mine->find("Lid"));  // its own reference kept
    // The id "mine" is given by the outer file, and its references resolve to the template's root
    // node.
    EXPECT_EQ(probes[1]->target.get(), mine);
    // The outer file gives no transform, so the template's position remains.
    EXPECT_EQ(mine->position(), Vec3(1, 2, 0));
    // Children from the outer file are added to the template's own instead of replacing them.
    EXPECT_TRUE(mine->find("Lid") && mine->find("Extra"));
}

TEST_F(TemplatesTest, RefusesTemplatesThatIncludeThemselves) {
    // The loop runs through two files: A includes B in a child node, and B includes A again.
    assets.write("resources/Loop/A.json", R"({"nodes": [{"children": [{"template": "Loop/B"}]}]})");
    assets.write("resources/Loop/B.json", R"({"nodes": [{"template": "Loop/A"}]})");
    assets.write("resources/Loop/Two.json", R"({"nodes": [{}, {}]})");
    Log::setQuiet(true);
    SceneData loop = SceneLoader::loadText(R"({"nodes": [{"template": "Loop/A"}]})", "loop.json");
    SceneData two = SceneLoader::loadText(R"({"nodes": [{"template": "Loop/Two"}]})", "two.json");
    Log::setQuiet(false);
    EXPECT_NE(loop.error.find("template \"Loop/A\" includes itself"), std::string::npos) << loop.error;
    // The error points to B.json, where A is asked for the second time, and not to loop.json,
    // where loading began.
    EXPECT_NE(loop.error.find("assets/resources/Loop/B.json:/nodes/0/template"), std::string::npos) << loop.error;
    EXPECT_NE(two.error.find("assets/resources/Loop/Two.json:/nodes: a template holds exactly one root node"),
              std::string::npos) << two.error;
}

TEST_F(TemplatesTest, CloneRemapsReferencesInsideTheSubtreeAndKeepsThoseOutside) {
    Node* outside = scene->addChild("Outside");
    auto* outsideProbe = outside->add<DataProbe>();
    Node* original = scene->addChild("Item");
    original->setLocalPosition({5, 6, 0});
    Node* child = original->addChild("Child");
    child->setActive(false);
    auto* p = original->add<DataProbe>();
    p->count = 9;
    // The references are spread over both sides of the subtree's border: child and original get
    // copied along, outside and outsideProbe don't.
    p->target.reset(child);
    p->peer.reset(outsideProbe);
    p->list = {Weak<Node>(original), Weak<Node>(outside)};
    p->onPress.target.reset(child);
    p->onPress.type = "DataProbe";
    p->onPress.op = "Bump";
    p->onPress.argument = 2;
    p->setEnabled(false);

    Node* parent = scene->addChild("Parent");
    parent->setLocalPosition({100, 0, 0});
    Node* copy = Templates::instantiate(*original, parent);
    Node* placed = Templates::instantiate(*original, parent, true);
    ASSERT_TRUE(copy && placed);
    EXPECT_EQ(copy->name(), "Item");
    // The original's local position (5, 6) is reused under a parent at x = 100, giving 105. The
    // placed copy keeps the world position, so x stays 5.
    EXPECT_EQ(copy->position(), Vec3(105, 6, 0));
    EXPECT_EQ(placed->position(), Vec3(5, 6, 0));
    Node* copyChild = copy->find("Child");
    ASSERT_TRUE(copyChild);
    EXPECT_FALSE(copyChild->activeSelf());

    auto* q = copy->get<DataProbe>();
    ASSERT_TRUE(q);
    EXPECT_NE(q, p);
    EXPECT_FALSE(q->enabled());
    EXPECT_EQ(q->count, 9);
    EXPECT_EQ(q->target.get(), copyChild);
    EXPECT_EQ(q->peer.get(), outsideProbe);
    ASSERT_EQ(q->list.size(), 2u);
    // The subtree's own root counts as inside, so a reference to it is remapped too.
    EXPECT_EQ(q->list[0].get(), copy);
    EXPECT_EQ(q->list[1].get(), outside);
    // The target inside an event binding is remapped like a plain reference field.
    EXPECT_EQ(q->onPress.target.get(), copyChild);
    EXPECT_EQ(q->onPress.qualifiedName(), "DataProbe.Bump");
    // The copy goes through its own awake exactly once.
    EXPECT_EQ(q->awakes, 1);
    EXPECT_EQ(p->target.get(), child);  // the original is untouched
}
