/*
 * Checks the camera's mapping on a canvas of 1080 by 1920 pixels. A size of 5 is half the visible
 * height, so ten units fill 1920 pixels and one unit is 192 pixels.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

using namespace engine;

TEST(CameraTest, MapsWorldUnitsToCanvasPixelsAndBack) {
    Engine engine;
    Node* n = engine.scenes().sceneRoot().addChild("Main Camera");
    n->setTag("MainCamera");
    auto* cam = n->add<Camera>();
    cam->orthographicSize = 5;
    n->setPosition({1, 0, -10});
    ASSERT_EQ(Camera::main(), cam);
    // The camera stands at x = 1, so this point is centred at 540 and lies on the top edge.
    Vec2 s = cam->worldToScreenPoint({1, 5});
    EXPECT_NEAR(s.x, 540, 1e-3);
    EXPECT_NEAR(s.y, 1920, 1e-3);
    Vec2 w = cam->screenToWorldPoint({0, 0});
    EXPECT_NEAR(w.x, 1 - 540.0f / 192.0f, 1e-3);
    EXPECT_NEAR(w.y, -5, 1e-3);
    n->setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
