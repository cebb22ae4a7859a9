#pragma once
// An orthographic camera: shows world units around its node's position on the 1080 x 1920 canvas.
// The main camera is the enabled camera tagged "MainCamera" (or else the first enabled camera);
// scene controllers live on it.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    static constexpr float kScreenWidth = 1080;
    static constexpr float kScreenHeight = 1920;

    float orthographicSize = 5;  // half the visible height, in world units
    Color backgroundColor{0.96f, 0.93f, 0.88f, 1};

    static Camera* main();
    // World units to canvas pixels (origin bottom left, y up) and back.
    Affine worldToScreen() const;
    Vec2 worldToScreenPoint(Vec2 world) const { return worldToScreen().apply(world); }
    Vec2 screenToWorldPoint(Vec2 screen) const { return worldToScreen().inverse().apply(screen); }
    float pixelsPerUnit() const { return kScreenHeight / (2 * orthographicSize); }

    void onEnable() override;
    void onDisable() override;
    static void describe(TypeBuilder<Camera>& t);
};

}  // namespace engine
