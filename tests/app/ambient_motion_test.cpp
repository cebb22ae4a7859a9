/*
 * Checks that spinning, drifting and pulsing depend on game time and not on the number of frames.
 * Each test runs at both rates of the suite: the fixture sets the time step from the parameter and
 * converts seconds to frames, so one set of expected values must hold for both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/CloudMove.h"
#include "app/Rotate.h"
#include "app/RotateSelf.h"
#include "app/ScaleUpDown.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "support/GameFixture.h"

using engine::Node;

namespace {

// The endless motions at 30 and at 60 frames a second: the same speed per second of game time.
class AmbientMotionTest : public testsupport::GameFixture, public ::testing::WithParamInterface<int> {
protected:
    AmbientMotionTest() {
        engine.time().fixedDeltaTime = 1.0f / float(GetParam());
        canvas = engine.scenes().sceneRoot().addChild("Canvas");
        canvas->add<engine::Canvas>();
    }
    // Rounded, since truncating a product just below a whole number would lose a frame.
    void secondsAtRate(float s) { frames(int(std::lround(s * float(GetParam())))); }
    Node* element(const std::string& name) {
        Node* n = canvas->addChild(name);
        n->setSizeDelta({100, 100});
        return n;
    }
    // Brings angles from -360 upwards into 0 to 360, so that -20 and 340 compare equal.
    static float turn(float degrees) { return std::fmod(degrees + 360.0f, 360.0f); }

    Node* canvas = nullptr;
};

}  // namespace

TEST_P(AmbientMotionTest, SpinsAndDriftGoPerSecondWhateverTheFrameRate) {
    Node* coin = element("Coin");
    coin->setLocalEulerAngles({0, 30, 0});
    coin->add<Rotate>();
    Node* sparkle = element("Sparkle");
    sparkle->setLocalEulerAngles({0, 0, -20});
    sparkle->add<RotateSelf>();
    Node* clouds = element("Clouds");
    auto* picture = clouds->add<engine::RawImage>();
    picture->uvRect = {0.95f, 0.5f, 1, 1};
    auto* drift = clouds->add<CloudMove>();
    drift->rawImage.reset(picture);
    drift->x = 1;
    drift->y = -2;

    secondsAtRate(1);
    // The default spin is 100 degrees a second, so 30 becomes 130; the sparkle turns 35, from -20
    // to 15.
    EXPECT_NEAR(coin->eulerAngles().y, 130, 0.01f);
    EXPECT_NEAR(turn(sparkle->eulerAngles().z), 15, 0.01f);
    // With x = 1 the picture moves from 0.95 to 1.05, which wraps to 0.05; y = -2 takes 0.5 down
    // to 0.3.
    EXPECT_NEAR(picture->uvRect.x, 0.05f, 1e-4f) << "0.1 a second, wrapped into the texture";
    EXPECT_NEAR(picture->uvRect.y, 0.3f, 1e-4f);
    EXPECT_EQ(picture->uvRect.w, 1);
    EXPECT_EQ(picture->uvRect.h, 1);

    secondsAtRate(9);
    // Ten seconds have now passed in all: 1030 degrees reduces to 310, and the sparkle is at 330.
    EXPECT_NEAR(turn(coin->eulerAngles().y), turn(30 + 1000), 0.05f);
    EXPECT_NEAR(turn(sparkle->eulerAngles().z), turn(-20 + 350), 0.05f);
}

TEST_P(AmbientMotionTest, ThePulseGrowsToItsMultiplierAndBackForEver) {
    Node* button = element("Button");
    auto* pulse = button->add<ScaleUpDown>();
    pulse->scaleMultiplier = 1.2f;
    pulse->time = 0.5f;
    secondsAtRate(0.3f);
    // 0.3 s is 60% of the 0.5 s growth, and 60% of the extra 0.2 is 0.12.
    EXPECT_NEAR(button->localScale().x, 1.12f, 1e-3f) << "linear";
    secondsAtRate(0.2f);
    EXPECT_NEAR(button->localScale().y, 1.2f, 1e-3f);
    secondsAtRate(0.5f);
    EXPECT_NEAR(button->localScale().x, 1, 1e-3f);
    // That makes 11.3 s in total. A full pulse takes 1 s, so the scale is again where it was at
    // 0.3 s.
    secondsAtRate(10.3f);
    EXPECT_NEAR(button->localScale().x, 1.12f, 1e-3f) << "still going, in step";
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, AmbientMotionTest, ::testing::Values(30, 60));
