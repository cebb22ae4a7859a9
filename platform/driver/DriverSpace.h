#pragma once
// The driver speaks pixels of the 1080 x 1920 reference canvas with the origin at the top left and
// y down; the engine's canvas has its origin at the bottom left and y up.
#include "platform/core/Math.h"
#include "platform/render/Camera.h"

namespace engine {

inline Vec2 canvasFromDriver(Vec2 p) { return {p.x, Camera::kScreenHeight - p.y}; }
inline Rect driverFromCanvas(Rect r) { return {r.x, Camera::kScreenHeight - (r.y + r.h), r.w, r.h}; }

}  // namespace engine
