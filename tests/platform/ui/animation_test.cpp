/*
 * Checks how an Animator built from scene JSON plays, switches and restarts its states, how broken
 * clip data is reported, and how a particle burst moves and fades. The animator tests share one
 * panel that is loaded from text and adopted under the fixture's canvas, and they advance it with
 * engine.step, where 60 steps make one second. The data test runs without an engine and reads only
 * the loader's error text. The burst test draws straight into a DrawList and measures the
 * vertices.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ParticleBurst.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// A panel with an animator that grows its child in 0.5 s, idles, and fades it out on "ClosePanel".
const char* kPanel = R"({"nodes": [{"name": "TimeOutPnl", "rect": {"sizeDelta": [400, 400]},
  "components": [{"type": "Animator", "enabled": false, "fields": {
    "clips": [
      {"name": "Open", "length": 0.5, "tracks": [
        {"path": "Box", "property": "scale", "keys": [[0, 0, 0], [0.5, 1, 1]]},
        {"path": "Box/Badge", "property": "active", "keys": [[0, 0], [0.25, 1]]}]},
      {"name": "Idle", "length": 1, "loop": true, "tracks": [
        {"path": "Box", "property": "rotation", "keys": [[0, 0], [0.5, 10], [1, 0]]}]},
      {"name": "Close", "length": 0.5, "tracks": [{"path": "Box", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}]}],
    "states": [
      {"name": "Open", "clip": "Open", "transitions": [{"to": "Idle", "exitTime": 1}]},
      {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Close", "when": {"ClosePanel": true}}]},
      {"name": "Close", "clip": "Close"}],
    "parameters": {"ClosePanel": false}}}],
  "children": [{"name": "Box", "rect": {"sizeDelta": [200, 200]}, "components": [{"type": "CanvasGroup"}],
                "children": [{"name": "Badge", "active": false}]}]}]})";

class AnimatorTest : public UiFixture {
protected:
    // A constructor cannot use ASSERT, so a bad load is reported by EXPECT and at(0) then throws
    // instead of reading past the end. The tree is moved into the canvas, and panel, animator and
    // box are plain pointers into it.
    AnimatorTest() {
        SceneData data = SceneLoader::loadText(kPanel, "panel.json");
        EXPECT_TRUE(data.ok()) << data.error;
        panel = canvasNode->adopt(std::move(data.roots.at(0)));
        animator = panel->get<Animator>();
        box = panel->find("Box");
    }
    Node* panel;
    Animator* animator;
    Node* box;
};

TEST_F(AnimatorTest, EnablingPlaysTheDefaultStateAndTransitionsFollow) {
    engine.step(10);
    EXPECT_EQ(animator->currentState(), "");  // disabled in the data: nothing plays
    animator->setEnabled(true);
    engine.step(15);  // 0.25 s
    EXPECT_EQ(animator->currentState(), "Open");
    // 15 steps are 0.25 s of the 0.5 s clip, so the normalised time and the linear scale from 0 to
    // 1 both stand at 0.5. The badge's second key also sits at 0.25 s and has just taken effect.
    EXPECT_NEAR(animator->currentStateNormalizedTime(), 0.5f, 1e-4);
    EXPECT_NEAR(box->localScale().x, 0.5f, 1e-4);
    EXPECT_TRUE(panel->find("Box/Badge")->activeSelf());
    engine.step(15);  // the clip has played to its end once: on to the looping idle
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(box->localScale().x, 1);
    engine.step(75);  // 1.25 s into a 1 s loop
    // 1.25 s wraps to 0.25 s, halfway between the keys 0 at 0 s and 10 at 0.5 s, hence 5 degrees.
    EXPECT_NEAR(box->localEulerAngles().z, 5, 1e-3);
    // The normalised time does not wrap with the loop: it goes on counting past 1.
    EXPECT_GT(animator->currentStateNormalizedTime(), 1);
    animator->setBool("ClosePanel", true);
    // This transition has a condition but no exitTime, so one step is enough to leave the loop
    // midway.
    engine.step(1);
    EXPECT_EQ(animator->currentState(), "Close");
    engine.step(30);
    EXPECT_NEAR(box->get<CanvasGroup>()->alpha, 0, 1e-4);
}

TEST_F(AnimatorTest, ReEnablingStartsOver) {
    animator->setEnabled(true);
    // 40 steps are about 0.67 s, past the 0.5 s opening, so the box has reached full scale before
    // the restart.
    engine.step(40);
    animator->setEnabled(false);
    animator->setEnabled(true);
    // No step runs after enabling: setEnabled itself must enter the default state and write its
    // first keys, or the box would still show scale 1.
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_FLOAT_EQ(animator->currentStateNormalizedTime(), 0);
    EXPECT_FLOAT_EQ(box->localScale().x, 0);
}

TEST(AnimatorData, BadClipsAreReportedWithWhereAndWhy) {
    Log::setQuiet(true);
    struct Case { const char* fields; const char* reason; };
    // Each case breaks one rule: a scale key needs a time and two numbers, a length must be above
    // zero, and a condition must be true or false.
    for (const Case& c : {Case{R"({"clips": [{"name": "A", "tracks": [{"property": "wobble", "keys": []}]}]})", "unknown property"},
                          Case{R"({"clips": [{"name": "A", "tracks": [{"property": "scale", "keys": [[0, 1]]}]}]})", "keys[0]"},
                          Case{R"({"clips": [{"name": "A", "length": -1}]})", "positive"},
                          Case{R"({"states": [{"name": "S", "transitions": [{"to": "T", "when": {"x": 1}}]}]})", "boolean"}}) {
        std::string text = std::string(R"({"nodes": [{"name": "P", "components": [{"type": "Animator", "fields": )") + c.fields + "}]}]}";
        SceneData data = SceneLoader::loadText(text, "bad.json");
        EXPECT_FALSE(data.ok());
        EXPECT_NE(data.error.find(c.reason), std::string::npos) << data.error;
    }
    // The loop uses only EXPECT, because a failed ASSERT would return early and leave the log
    // quiet for later tests.
    Log::setQuiet(false);
}

TEST_F(UiFixture, ParticleBurstThrowsFadingParticlesThatDie) {
    Node* n = box(canvasNode, "MergeBurst", {500, 500, 0, 0});
    auto* burst = n->add<ParticleBurst>();
    burst->count = 12;
    burst->lifetime = 0.5f;
    burst->gravity = 0;
    // Equal speeds and no gravity make the distance predictable whatever the directions: 100 px/s
    // for 0.25 s is 25 px.
    burst->minSpeed = burst->maxSpeed = 100;
    burst->play();
    engine.step(15);  // 0.25 s: every particle 25 px out, half faded
    DrawList list;
    burst->draw(list, {});
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& cmd = list.commands()[0];
    ASSERT_EQ(cmd.vertices.size(), 12u * 4);
    for (size_t p = 0; p < 12; ++p) {
        // Vertices 0 and 2 are opposite corners of a particle's quad, so their mean is its centre
        // whatever its size or rotation.
        Vec2 centre = (cmd.vertices[p * 4].position + cmd.vertices[p * 4 + 2].position) * 0.5f;
        EXPECT_NEAR(Vec2::distance(centre, {500, 500}), 25, 0.5f);
        EXPECT_NEAR(cmd.vertices[p * 4].color.a, 0.5f, 0.02f);
    }
    // 31 steps in all are about 0.517 s, just past the 0.5 s lifetime.
    engine.step(16);
    EXPECT_FALSE(burst->isPlaying());
}

}  // namespace
