/*
 * Runs UIElementTweener presets on one canvas element, steps the fixture's clock with seconds(),
 * and reads the element's transform back. The preset() helper fixes the timing, so each expected
 * number follows from the time since the element was enabled. The tweener() helper hides the
 * element, adds the component with its presets and shows it again, which is what starts the
 * OnStartPlay ones. The last test bypasses both helpers and reads presets from scene text,
 * checking names, numbers, defaults and a refused key.
 */
#include <gtest/gtest.h>

#include "app/UIElementTweener.h"
#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "support/GameFixture.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

// An element in the middle of a full-screen canvas (world = canvas pixels), at anchored (0, 0),
// turned 10 degrees, at scale 2.
class UIElementTweenerTest : public testsupport::GameFixture {
protected:
    UIElementTweenerTest() {
        Node* canvas = engine.scenes().sceneRoot().addChild("Canvas");
        canvas->add<engine::Canvas>();
        element = canvas->addChild("Element");
        element->setSizeDelta({100, 100});
        element->setLocalEulerAngles({0, 0, 10});
        element->setLocalScale({2, 2, 2});
    }
    // Adds the presets as scene data would, before the element is enabled.
    UIElementTweener* tweener(std::vector<TweenProperties> presets) {
        // An OnStartPlay preset begins when the element is enabled, so the list has to be in place
        // before setActive(true) runs.
        element->setActive(false);
        auto* t = element->add<UIElementTweener>();
        t->tweenProperties = std::move(presets);
        element->setActive(true);
        return t;
    }
    // Timeline counted from the enable: nothing until 0.5 s, then one second of linear motion that
    // ends at 1.5 s. The value at time t in between is from + (to - from) * (t - 0.5), so 1.0 s is
    // exactly halfway.
    static TweenProperties preset(TweenType type, Vec3 from, Vec3 to, bool sudden = false, bool onStart = true) {
        TweenProperties p;
        p.tweenType = type;
        p.initialVector = from;
        p.finalVector = to;
        p.waitInStart = 0.5f;
        p.time = 1;
        p.animationType = engine::Ease::Linear;
        p.SuddenMove = sudden;
        p.OnStartPlay = onStart;
        return p;
    }

    Node* element = nullptr;
};

}  // namespace

// Each case checks three moments: inside the wait, at the middle of the tween and well after its
// end. The middle value tells where the tween started, since both candidate starts share the same
// end.
TEST_F(UIElementTweenerTest, ScaleStartsFromItsStartVectorPositionAndRotationOnlyWithSuddenMove) {
    struct Case {
        const char* what;
        TweenProperties preset;
        float halfway;  // x of the anchored position, z of the rotation or x of the scale halfway through
    };
    // Halfway values are the mean of start and end. Position: from 0 to 300 gives 150;
    // initialVector is a world position, and x 640 is 100 right of the element's place at 540, so
    // 100 to 300 gives 200. Rotation: 10 to 90 gives 50, and 50 to 90 gives 70. Scale: 0 to 1
    // gives 0.5, where a start from the current scale 2 would give 1.5.
    const Case cases[] = {
        {"position from where it is", preset(TweenType::position, {640, 1060, 0}, {300, 300, 0}), 150},
        {"position from initialVector", preset(TweenType::position, {640, 1060, 0}, {300, 300, 0}, true), 200},
        {"rotation from where it is", preset(TweenType::rotation, {0, 0, 50}, {0, 0, 90}), 50},
        {"rotation from initialVector", preset(TweenType::rotation, {0, 0, 50}, {0, 0, 90}, true), 70},
        {"scale from initialVector", preset(TweenType::scale, {0, 0, 0}, {1, 1, 1}), 0.5f},
        {"scale from initialVector, SuddenMove or not", preset(TweenType::scale, {0, 0, 0}, {1, 1, 1}, true), 0.5f},
    };
    for (const Case& c : cases) {
        // The previous case left the element at its end values; the "from where it is" cases need
        // the known start again.
        element->setAnchoredPosition({0, 0});
        element->setLocalEulerAngles({0, 0, 10});
        element->setLocalScale({2, 2, 2});
        auto* t = tweener({c.preset});
        auto value = [&] {
            switch (c.preset.tweenType) {
                case TweenType::position: return element->anchoredPosition().x;
                case TweenType::rotation: return element->localEulerAngles().z;
                case TweenType::scale: return element->localScale().x;
            }
            return 0.0f;
        };
        // 0.45 s is still inside the 0.5 s wait. For the scale presets this shows that the start
        // vector of 0 is not applied early, with SuddenMove or without.
        seconds(0.45f);
        EXPECT_EQ(element->localScale().x, 2) << c.what << ": nothing before waitInStart";
        seconds(0.55f);
        // The tolerance grows with the value, since a frame step moves a large value further: 7.52
        // for 150, 0.045 for 0.5. It stays well below the gap between the two possible starts.
        EXPECT_NEAR(value(), c.halfway, 0.05f * std::abs(c.halfway) + 0.02f) << c.what;
        seconds(1);
        const Vec3 end = c.preset.finalVector;
        EXPECT_NEAR(value(), c.preset.tweenType == TweenType::rotation ? end.z : end.x, 1e-3f) << c.what << ": stays at the end";
        // Left in place, this tweener would play its preset again when the next case re-enables
        // the same element, and two tweens would compete.
        engine::destroy(t);
        frames(1);
    }
}

TEST_F(UIElementTweenerTest, OnStartPlayPresetsPlayOnEveryEnableAndOthersOnlyWhenAsked) {
    auto* t = tweener({preset(TweenType::scale, {0, 0, 0}, {1, 1, 1}),
                       preset(TweenType::rotation, {0, 0, 0}, {0, 0, 45}, true, false)});
    // 2 s is past the 1.5 s a preset takes, so the scale has arrived, while the rotation preset,
    // with OnStartPlay off, has left the 10 degrees alone.
    seconds(2);
    EXPECT_FLOAT_EQ(element->localScale().x, 1);
    EXPECT_FLOAT_EQ(element->localEulerAngles().z, 10) << "not on enable";

    // Re-enabled, the scale preset plays again from its start vector; disabled during its wait, it never starts.
    element->setActive(false);
    // 3 lies outside the preset's range of 0 to 1, so it shows whether the replay begins at the
    // start vector. At 0.75 s the tween has run for a quarter of its second: 0.25.
    element->setLocalScale({3, 3, 3});
    element->setActive(true);
    seconds(0.75f);
    EXPECT_NEAR(element->localScale().x, 0.25f, 0.02f);
    seconds(1);
    element->setActive(false);
    element->setActive(true);
    // Half of the 0.5 s wait. A wait that survived the disable would overwrite the 3 during the 2
    // s that follow.
    seconds(0.25f);
    element->setActive(false);
    element->setLocalScale({3, 3, 3});
    seconds(2);
    EXPECT_EQ(element->localScale().x, 3);

    element->setActive(true);
    seconds(2);
    // The index counts from 0 in tweenProperties, so 1 is the rotation preset. 1.6 s covers its
    // 0.5 s wait and 1 s tween.
    t->PlayTween(1);
    seconds(1.6f);
    EXPECT_NEAR(element->localEulerAngles().z, 45, 1e-3f);

    engine::Log::Capture log;
    engine::Log::setQuiet(true);
    // With two presets the valid indices are 0 and 1. Both calls must return without playing
    // anything out of range, and the capture must hold the message although the log is quiet.
    t->PlayTween(2);
    t->PlayTween(-1);
    engine::Log::setQuiet(false);
    EXPECT_TRUE(log.contains("no preset 2"));
}

TEST_F(UIElementTweenerTest, PresetsReadFromSceneDataByNameAndAMisspeltKeyIsRefused) {
    engine::SceneData data = engine::SceneLoader::loadText(R"({"nodes": [{"name": "Title", "components": [
        {"type": "UIElementTweener", "fields": {"tweenProperties": [
          {"tweenType": "scale", "initialVector": [0.5, 0.5, 1], "finalVector": [1, 1, 1], "waitInStart": 0.2,
           "time": 0.4, "animationType": "easeOutBack", "OnStartPlay": true},
          {"tweenType": 1, "SuddenMove": true}]}}]}]})",
                                                           "presets.json");
    ASSERT_TRUE(data.ok()) << data.error;
    auto* t = data.roots[0]->get<UIElementTweener>();
    ASSERT_EQ(t->tweenProperties.size(), 2u);
    const TweenProperties& p = t->tweenProperties[0];
    EXPECT_EQ(p.tweenType, TweenType::scale);
    EXPECT_EQ(p.initialVector, (Vec3{0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(p.time, 0.4f);
    EXPECT_EQ(p.animationType, engine::Ease::OutBack);
    EXPECT_TRUE(p.OnStartPlay);
    // The second preset gives its type as the number 1 where the first used a name, and omits time
    // and animationType, so those two show the defaults.
    const TweenProperties& q = t->tweenProperties[1];
    EXPECT_EQ(q.tweenType, TweenType::rotation);
    EXPECT_TRUE(q.SuddenMove);
    EXPECT_FLOAT_EQ(q.time, 1) << "defaults";
    EXPECT_EQ(q.animationType, engine::Ease::InOutBack);

    engine::Log::setQuiet(true);
    engine::SceneData bad = engine::SceneLoader::loadText(
        R"({"nodes": [{"name": "Title", "components": [{"type": "UIElementTweener", "fields": {"tweenProperties": [
          {"tweenType": "scale", "watInStart": 1}]}}]}]})",
        "presets.json");
    engine::Log::setQuiet(false);
    // The error has to name the misspelt key, so that whoever edits the scene data can find it.
    EXPECT_NE(bad.error.find("watInStart"), std::string::npos) << bad.error;
}
