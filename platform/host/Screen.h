#pragma once
// The screen as the game sees it: the 1080 x 1920 reference size and the safe area (the part no
// notch or rounded corner covers), in reference pixels with the origin at the bottom left, as UI
// anchors count. The desktop has no cut-out: the safe area is the whole screen unless --safe-area
// pretends otherwise.
#include "platform/core/Math.h"

namespace engine {

class Screen {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;

    explicit Screen(Rect safeArea = {0, 0, kWidth, kHeight}) : safeArea_(safeArea) {}

    // The running engine's screen (the whole screen when none was installed).
    static Rect safeArea();
    static float width() { return kWidth; }
    static float height() { return kHeight; }

    Rect area() const { return safeArea_; }
    void setArea(Rect safeArea) { safeArea_ = safeArea; }

private:
    Rect safeArea_;
};

}  // namespace engine
