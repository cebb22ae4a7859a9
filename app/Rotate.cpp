#include "app/Rotate.h"

#include <cmath>

#include "platform/core/Engine.h"

void Rotate::start() { angle = node().eulerAngles(); }

void Rotate::update() {
    // Kept within one turn, so hours of spinning lose no precision.
    angle.y = std::fmod(angle.y + engine::gameTime().deltaTime * 100, 360.0f);
    node().setEulerAngles(angle);
}

ENGINE_REGISTER_COMPONENT(Rotate)
