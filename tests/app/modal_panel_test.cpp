/*
 * Checks how a modal panel and its dimmer parent fade in and out, and how they hold play
 * meanwhile. Opening clears IsGameStart at once, while closing gives it back, hides both nodes and
 * runs the callback only when the fade ends. Reopening or destroying the nodes midway must cancel
 * that ending.
 */
#include <gtest/gtest.h>

#include "app/ModalPanel.h"
#include "app/TransitionEffect.h"
#include "platform/ui/Image.h"
#include "support/GameFixture.h"

namespace {

// A dimmer image with its panel, in the current scene.
class ModalPanelTest : public testsupport::GameFixture {
protected:
    ModalPanelTest() {
        dimmer = engine.scenes().sceneRoot().addChild("Dimmer");
        dimmer->add<engine::Image>();
        panel = dimmer->addChild("Panel");
        dimmer->setActive(false);
        panel->setActive(false);
        // Play starts as live, so the tests can see opening switch it off.
        TransitionEffect::IsGameStart = true;
    }
    float alpha() const { return dimmer->get<engine::Image>()->color.a; }

    engine::Node* dimmer = nullptr;
    engine::Node* panel = nullptr;
};

}  // namespace

TEST_F(ModalPanelTest, OpeningDimsToThreeQuartersAndHoldsPlayUntilTheClosingFadeEnds) {
    EXPECT_FALSE(ModalPanel::showing(panel));
    ModalPanel::open(panel, 1);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(ModalPanel::showing(panel));
    EXPECT_FALSE(TransitionEffect::IsGameStart);
    seconds(0.5f);
    // Halfway through a one-second fade the alpha is half of 0.75.
    EXPECT_NEAR(alpha(), 0.375f, 0.02f);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(alpha(), 0.75f);

    bool closed = false;
    ModalPanel::close(panel, 0.5f, [&] { closed = true; });
    seconds(0.4f);
    EXPECT_TRUE(panel->activeInHierarchy());
    // A closing panel is still active in the scene but no longer counts as showing.
    EXPECT_FALSE(ModalPanel::showing(panel)) << "on its way out";
    EXPECT_FALSE(TransitionEffect::IsGameStart);
    EXPECT_FALSE(closed);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(dimmer->activeSelf());
    EXPECT_TRUE(TransitionEffect::IsGameStart);
    EXPECT_TRUE(closed);
}

TEST_F(ModalPanelTest, APanelReopenedWhileClosingStaysOpen) {
    ModalPanel::open(panel);
    seconds(1.1f);
    ModalPanel::close(panel);
    seconds(0.3f);
    ModalPanel::open(panel);
    // Long enough for the interrupted closing fade to have ended, had it still been running.
    seconds(2);
    EXPECT_TRUE(ModalPanel::showing(panel));
    EXPECT_FLOAT_EQ(alpha(), 0.75f);
    EXPECT_FALSE(TransitionEffect::IsGameStart);
}

TEST_F(ModalPanelTest, ADimmerDestroyedDuringItsFadeEndsQuietly) {
    ModalPanel::open(panel);
    seconds(0.2f);
    bool closed = false;
    ModalPanel::close(panel, 1, [&] { closed = true; });
    engine::destroy(dimmer);
    seconds(2);
    // The callback belongs to a completed close, so it must not run once the dimmer is gone.
    EXPECT_FALSE(closed);
}
