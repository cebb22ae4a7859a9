/*
 * Feeds JSON text to the scene loader and checks what comes back: a tree of nodes, or an error
 * that gives the file, the JSON pointer and the reason. Text loaded directly carries a made-up
 * file name, while the library test writes real files through TempAssets and switches scenes on an
 * engine. Loaded nodes sit in the returned SceneData until they are moved under the engine's scene
 * root. The log is muted around loads that are meant to fail and switched back on afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/SceneLibrary.h"
#include "platform/data/SceneLoader.h"
#include "support/DataProbe.h"
#include "support/TempAssets.h"

using namespace engine;
using testsupport::DataProbe;

namespace {

// Puts as many closers after inner as openers before it, so the text stays well formed and only
// its depth is at issue. For example "[", "", "]" and 3 levels give "[[[]]]".
std::string nested(const std::string& open, const std::string& inner, const std::string& close, int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += open;
    s += inner;
    for (int i = 0; i < levels; ++i) s += close;
    return s;
}

// One text the loader has to refuse; what only labels the failure trace.
struct BadInput {
    const char* what;
    std::string text;
    std::string reason;  // the error starts with "test.json" and holds this
};

}  // namespace

TEST(SceneLoader, RejectsBadInputNamingFilePointerAndReason) {
    testsupport::TempAssets assets;
    // Nearly every reason begins at the colon after the file name, which pins the pointer as well
    // as the wording. A slash inside a key is escaped as ~1 in a JSON pointer, hence "a~1b" for
    // the field "a/b". The depth cases go past their limits with room to spare: 70 nested children
    // lists against 64 levels and 300 nested arrays against 256.
    const std::vector<BadInput> cases = {
        {"malformed", R"({"nodes": [)", ": malformed JSON"},
        {"not an object", "[]", ": expected an object"},
        {"nodes not a list", R"({"nodes": {}})", ":/nodes: expected an array of nodes"},
        {"unknown top key", R"({"nodes": [], "extra": 1})", ":/extra: unknown key \"extra\""},
        {"node not an object", R"({"nodes": [3]})", ":/nodes/0: expected a node object"},
        {"misspelt node key", R"({"nodes": [{"nmae": "A"}]})", ":/nodes/0/nmae: unknown key \"nmae\""},
        {"name type", R"({"nodes": [{"name": 1}]})", ":/nodes/0/name: expected a string"},
        {"active type", R"({"nodes": [{"active": "yes"}]})", ":/nodes/0/active: expected a boolean"},
        {"duplicate id", R"({"nodes": [{"id": "a"}, {"id": "a"}]})", ":/nodes/1/id: duplicate id \"a\""},
        {"transform value", R"({"nodes": [{"transform": {"position": ["x", 0]}}]})",
         ":/nodes/0/transform/position: expected finite numbers"},
        {"rect size", R"({"nodes": [{"rect": {"sizeDelta": [1]}}]})",
         ":/nodes/0/rect/sizeDelta: expected an array of 2 numbers"},
        {"unknown rect key", R"({"nodes": [{"rect": {"size": [1, 2]}}]})", ":/nodes/0/rect/size: unknown key \"size\""},
        {"unknown component", R"({"nodes": [{"components": [{"type": "Nope"}]}]})",
         ":/nodes/0/components/0/type: unknown component type \"Nope\""},
        {"unknown field", R"({"nodes": [{"children": [{"components": [{"type": "DataProbe", "fields": {"cuont": 1}}]}]}]})",
         ":/nodes/0/children/0/components/0/fields/cuont: unknown field \"cuont\" of DataProbe"},
        {"field type", R"({"nodes": [{"components": [{"type": "DataProbe", "fields": {"sprite": 5}}]}]})",
         ":/nodes/0/components/0/fields/sprite: expected a picture path"},
        {"whole number", R"({"nodes": [{"components": [{"type": "DataProbe", "fields": {"count": 1.5}}]}]})",
         ":/nodes/0/components/0/fields/count: expected a whole number"},
        {"field key escaped", R"({"nodes": [{"components": [{"type": "DataProbe", "fields": {"a/b": 1}}]}]})",
         ":/nodes/0/components/0/fields/a~1b: unknown field"},
        {"dangling id", R"({"nodes": [{"components": [{"type": "DataProbe", "fields": {"target": "#nobody"}}]}]})",
         ":/nodes/0/components/0/fields/target: dangling reference \"#nobody\""},
        {"dangling path", R"({"nodes": [{"name": "A", "components": [{"type": "DataProbe", "fields": {"list": ["A", "A/B"]}}]}]})",
         ":/nodes/0/components/0/fields/list: dangling reference \"A/B\""},
        {"bad binding", R"({"nodes": [{"components": [{"type": "DataProbe", "fields": {"onPress": {"op": "Bump"}}}]}]})",
         ":/nodes/0/components/0/fields/onPress: binding op must read \"Type.Operation\""},
        {"deep nodes", R"({"nodes": [)" + nested(R"({"children": [)", "{}", "]}", 70) + "]}",
         "/children/0: nodes nest deeper than 64 levels"},
        {"deep values", R"({"nodes": [{"components": [{"type": "DataProbe", "fields": {"label": )" +
                            nested("[", "", "]", 300) + "}}]}]}",
         ": values nest deeper than 256 levels"},
        {"missing template", R"({"nodes": [{"template": "Nowhere/1"}]})",
         ":/nodes/0/template: missing template \"Nowhere/1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case lets the line count below start from zero. It still
        // receives lines while the log is quiet, which the checks rely on.
        Log::Capture log;
        Log::setQuiet(true);
        SceneData data = SceneLoader::loadText(c.text, "test.json");
        // Comes before the checks because a failing ASSERT returns from the test at once and would
        // leave the log muted for the tests after it.
        Log::setQuiet(false);
        EXPECT_TRUE(data.roots.empty());
        // rfind with position 0 can only match at the very start, so this is a prefix test.
        EXPECT_EQ(data.error.rfind("test.json", 0), 0u) << data.error;
        EXPECT_NE(data.error.find(c.reason), std::string::npos) << data.error;
        // A failed load is logged exactly once, with the whole error in the line. The ASSERT also
        // protects the index 0 below.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(data.error), std::string::npos);
    }
}

TEST(SceneLoader, LimitsSizeAndNodeCount) {
    SceneLimits limits;
    limits.maxNodes = 3;
    limits.maxFileBytes = 200;
    Log::setQuiet(true);
    // Four nodes against a limit of 3: the fourth has index 3, so the pointer reads /nodes/3. The
    // text itself is far shorter than 200 bytes, so the size limit plays no part.
    SceneData many = SceneLoader::loadText(R"({"nodes": [{}, {}, {}, {}]})", "many.json", limits);
    // The 300 spaces push the text over 200 bytes without adding a node, so only the size limit
    // can refuse it.
    SceneData big = SceneLoader::loadText(R"({"nodes": [)" + std::string(300, ' ') + "]}", "big.json", limits);
    // The path is given without the assets folder, but the error names it with "assets/" in front.
    SceneData missing = SceneLoader::loadFile("scenes/NoSuchScene.json");
    Log::setQuiet(false);
    EXPECT_NE(many.error.find("many.json:/nodes/3: more than 3 nodes"), std::string::npos) << many.error;
    EXPECT_NE(big.error.find("big.json: is larger than 200 bytes"), std::string::npos) << big.error;
    EXPECT_NE(missing.error.find("assets/scenes/NoSuchScene.json: is missing"), std::string::npos) << missing.error;
}

TEST(SceneLoader, BuildsNodesAndResolvesReferencesByIdAndPathBeforeAwake) {
    Engine engine;
    // Ctrl refers to nodes both by id ("#panel") and by path from the root ("Canvas/Other"). Other
    // is declared after Ctrl, so a reference can't be resolved at the moment its field is read;
    // the nodes have to exist first.
    SceneData data = SceneLoader::loadText(R"({"nodes": [
        {"name": "Canvas", "tag": "UI", "layer": 5,
         "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [1080, 1920], "pivot": [0, 0]},
         "children": [
            {"name": "Panel", "id": "panel", "active": false,
             "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 100], "anchoredPosition": [10, 20]},
             "children": [{"name": "Label"}]},
            {"name": "Ctrl", "transform": {"euler": [0, 0, 90], "scale": [2, 3]},
             "components": [{"type": "DataProbe", "enabled": false,
                             "fields": {"count": 4, "label": "hi", "target": "#panel", "peer": "Canvas/Other",
                                        "list": ["Canvas/Panel/Label", "#panel", null],
                                        "onPress": {"target": "Canvas/Other", "op": "DataProbe.Bump", "arg": 3}}}]},
            {"name": "Other", "components": [{"type": "DataProbe"}]}
         ]}
    ]})", "refs.json");
    ASSERT_TRUE(data.ok()) << data.error;
    ASSERT_EQ(data.roots.size(), 1u);
    // Ownership passes from data to the scene root here; the rest of the test works through the
    // returned pointer.
    Node* canvas = engine.scenes().sceneRoot().adopt(std::move(data.roots[0]));

    Node* panel = canvas->find("Panel");
    Node* ctrl = canvas->find("Ctrl");
    Node* other = canvas->find("Other");
    ASSERT_TRUE(panel && ctrl && other);
    EXPECT_EQ(canvas->tag(), "UI");
    EXPECT_EQ(canvas->layer, 5);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->sizeDelta(), Vec2(200, 100));
    // The canvas is 1080 by 1920 with its pivot in the bottom left corner, so anchors at 0.5 land
    // on (540, 960). The anchored position (10, 20) is added to that, giving (550, 980).
    EXPECT_EQ(panel->localPosition().xy(), Vec2(550, 980));
    EXPECT_EQ(ctrl->localEulerAngles().z, 90);
    // The file gives only two scale numbers; z stays at 1.
    EXPECT_EQ(ctrl->localScale(), Vec3(2, 3, 1));

    auto* probe = ctrl->get<DataProbe>();
    ASSERT_TRUE(probe);
    EXPECT_FALSE(probe->enabled());
    EXPECT_EQ(probe->count, 4);
    EXPECT_EQ(probe->label, "hi");
    EXPECT_EQ(probe->target.get(), panel);
    // The path names a node, but peer is a component reference, so it ends up at the DataProbe on
    // that node.
    EXPECT_EQ(probe->peer.get(), other->get<DataProbe>());
    ASSERT_EQ(probe->list.size(), 3u);
    EXPECT_EQ(probe->list[0].get(), panel->find("Label"));
    EXPECT_EQ(probe->list[1].get(), panel);
    // A null in the file keeps its place in the list as an empty reference, which is why the size
    // is 3 and not 2.
    EXPECT_FALSE(probe->list[2]);
    // Awake has run although the component is disabled and no frame has been stepped, and the
    // target was already set when it ran.
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_TRUE(probe->targetSeenInAwake);

    // The binding's target is Other, so Bump with the argument 3 acts on Other's probe and not on
    // the one that holds the binding.
    probe->onPress.invoke();
    EXPECT_EQ(other->get<DataProbe>()->count, 3);
}

TEST(SceneLibrary, LoadsJsonScenesAndScenesBuiltInCode) {
    testsupport::TempAssets assets;
    assets.write("scenes/Menu.json", R"({"nodes": [{"name": "Title"}]})");
    assets.write("scenes/Broken.json", R"({"nodes": [{"name": 3}]})");
    Engine engine;
    SceneLibrary library;
    // A scene built in code is a function that fills the root node it is handed.
    library.add("Code", [](Node& root) { root.addChild("Built"); });
    // Connects the library to the engine's scenes, so it has to come before the first load by
    // name.
    library.install(engine.scenes());

    // A step follows each load before the result is checked; keep the two together when adding a
    // switch.
    engine.scenes().load("Menu");
    engine.step();
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
    EXPECT_TRUE(engine.scenes().findPath("Title"));

    engine.scenes().load("Code");
    engine.step();
    EXPECT_EQ(engine.scenes().activeName(), "Code");
    EXPECT_TRUE(engine.scenes().findPath("Built"));

    Log::Capture log;
    Log::setQuiet(true);
    // A failed load must leave the current scene in place. The three names fail in different ways:
    // a value of the wrong type, no such file, and a path that climbs out of the scenes folder to
    // a file that would otherwise load.
    for (const char* bad : {"Broken", "Missing", "../Menu"}) {
        engine.scenes().load(bad);
        engine.step();
        EXPECT_EQ(engine.scenes().activeName(), "Code") << bad;
    }
    Log::setQuiet(false);
    EXPECT_TRUE(log.contains("assets/scenes/Broken.json:/nodes/0/name: expected a string"));
    EXPECT_TRUE(library.has("Menu"));
    // Menu is known by its plain name, yet the same file reached through "../" doesn't count as a
    // scene.
    EXPECT_FALSE(library.has("../Menu"));
}
