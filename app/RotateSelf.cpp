#include "app/RotateSelf.h"

#include <cmath>

#include "platform/core/Engine.h"

void RotateSelf::start() { angle = node().eulerAngles(); }

void RotateSelf::update() {
    // Kept within one turn, so hours of spinning lose no precision.
    angle.z = std::fmod(angle.z + engine::gameTime().deltaTime * 35, 360.0f);
    node().setEulerAngles(angle);
}

ENGINE_REGISTER_COMPONENT(RotateSelf)
