/*
 * Loads UI components from JSON scene text and checks that plain fields, enumeration names and
 * references reach the live nodes. The first test moves the parsed root into the running engine,
 * steps a frame, inspects the components by node path, then taps a button and reads the result
 * from the counter its binding targets. The second feeds in an unknown enumeration name and
 * expects a failed load whose message lists the accepted ones.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// Keeps both the number of calls and the last argument, so a test can tell one click with the
// right value from a missed or doubled one.
class PressCounter : public Component {
    ENGINE_COMPONENT(PressCounter)
public:
    int presses = 0;
    int lastArgument = 0;
    void Count(int n) {
        ++presses;
        lastArgument = n;
    }
    // The name given here is the part after the dot in the scene's "PressCounter.Count".
    static void describe(TypeBuilder<PressCounter>& t) { t.op("Count", &PressCounter::Count); }
};
ENGINE_REGISTER_COMPONENT(PressCounter)

// The UI components as a scene file writes them, names for enumerations included.
const char* kScene = R"({"nodes": [{"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortOrder": 2}}],
  "children": [
    {"name": "Counter", "id": "counter", "components": [{"type": "PressCounter"}]},
    {"name": "LvlBtn", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 100]},
     "components": [
       {"type": "Image", "fields": {"color": "#FFCC00", "type": "Filled", "fillMethod": "Radial360", "fillAmount": 0.5}},
       {"type": "Button", "fields": {"onClick": [{"target": "#counter", "op": "PressCounter.Count", "arg": 7}]}}],
     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   "components": [{"type": "Text", "fields": {"text": "Play", "alignment": "MiddleCenter", "bestFit": true,
                                                              "raycastTarget": false}}]}]},
    {"name": "Grid", "components": [{"type": "GridLayoutGroup", "fields": {
       "cellSize": [100, 100], "padding": {"left": 10, "top": 5}, "startCorner": "UpperRight",
       "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter"}}]},
    {"name": "Scroll", "components": [{"type": "ScrollRect", "fields": {"content": "Canvas/Grid", "movementType": "Clamped"}}]}
  ]}]})";

TEST_F(UiFixture, ComponentsLoadFromSceneDataAndButtonsRunTheirBindings) {
    SceneData data = SceneLoader::loadText(kScene, "ui.json");
    // A fatal check, because the next steps take roots[0].
    ASSERT_TRUE(data.ok()) << data.error;
    canvasNode->setActive(false);  // the fixture's canvas would cover the loaded one's
    // Ownership of the root moves into the scene, so data.roots[0] must not be used afterwards.
    Node* root = engine.scenes().sceneRoot().adopt(std::move(data.roots[0]));
    engine.step(1);

    Node* button = root->find("LvlBtn");
    auto* image = button->get<Image>();
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial360);
    EXPECT_EQ(root->find("LvlBtn/Label")->get<Text>()->alignment, TextAlign::MiddleCenter);
    auto* grid = root->find("Grid")->get<GridLayoutGroup>();
    EXPECT_EQ(grid->startCorner, GridLayoutGroup::Corner::UpperRight);
    EXPECT_EQ(grid->padding.left, 10);
    // The scene text names the content by its path from the root, while the button's target is
    // given by "#" and an id.
    EXPECT_EQ(root->find("Scroll")->get<ScrollRect>()->content.get(), root->find("Grid"));

    nlohmann::json facts;
    button->get<Button>()->inspect(facts);
    // The button reports a binding by its operation alone, without target or argument.
    EXPECT_EQ(facts["onClick"], nlohmann::json::array({"PressCounter.Count"}));

    // The button is 200 x 100 in the canvas's lower left corner, so this is its middle. The label
    // covers it but has raycastTarget off, which leaves the tap to the button.
    tap({100, 50});
    auto* counter = root->find("Counter")->get<PressCounter>();
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(counter->lastArgument, 7);
}

TEST(UiSceneData, BadEnumerationNamesAreReported) {
    // The setting is static and would outlast this test, so the last line turns it back; the
    // checks between are non-fatal, which means that line is reached even when they fail.
    Log::setQuiet(true);
    SceneData data = SceneLoader::loadText(
        R"({"nodes": [{"name": "I", "components": [{"type": "Image", "fields": {"type": "Tiled"}}]}]})", "bad.json");
    EXPECT_FALSE(data.ok());
    EXPECT_NE(data.error.find("Simple Sliced Filled"), std::string::npos) << data.error;
    Log::setQuiet(false);
}

}  // namespace
