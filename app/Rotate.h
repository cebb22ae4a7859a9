#pragma once
// Spins the element about the vertical axis at 100 degrees a second of game time (it seems to turn
// like a coin), whatever the frame rate.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"

class Rotate : public engine::Component {
    ENGINE_COMPONENT(Rotate)
public:
    engine::Vec3 angle;  // the element's world Euler angles

    void start() override;
    void update() override;
    static void describe(engine::TypeBuilder<Rotate>&) {}
};
