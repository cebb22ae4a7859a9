#pragma once
// Frame time: scaled game time, unscaled real time, the time scale and the frame count.
// On the headless host "real time" advances by the fixed step too, so tests own the clock.
#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 60.0f;
    float maxDeltaTime = 1.0f / 10.0f;  // longer frames are clamped, so a stall never jumps the game
    uint64_t frameCount = 0;

    void advance(float realSeconds) {
        if (realSeconds < 0) realSeconds = 0;
        if (realSeconds > maxDeltaTime) realSeconds = maxDeltaTime;
        unscaledDeltaTime = realSeconds;
        deltaTime = realSeconds * timeScale;
        time += deltaTime;
        unscaledTime += realSeconds;
        ++frameCount;
    }
};

}  // namespace engine
