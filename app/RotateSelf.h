#pragma once
// Turns the element in the screen's plane at 35 degrees a second of game time, whatever the frame rate.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"

class RotateSelf : public engine::Component {
    ENGINE_COMPONENT(RotateSelf)
public:
    engine::Vec3 angle;  // the element's world Euler angles

    void start() override;
    void update() override;
    static void describe(engine::TypeBuilder<RotateSelf>&) {}
};
