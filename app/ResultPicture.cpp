/*
 * Reads a part of the drawn screen into a sprite and works out which part to read. around() joins
 * the rectangles of several nodes and squared() widens a rectangle; both only compute, and their
 * outcome can be handed to ofArea(), which does the reading.
 */
#include "app/ResultPicture.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/driver/NodeInspector.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"

engine::Sprite ResultPicture::of(const engine::Node& area) { return ofArea(engine::NodeInspector::canvasRect(area)); }

engine::Sprite ResultPicture::ofArea(engine::Rect canvasArea) {
    auto* screen = engine::Engine::get().find<engine::ScreenCapture>();
    if (!screen) {
        engine::Log::warning("ResultPicture: no screen to read; the result shows no picture");
        return nullptr;
    }
    return screen->readCanvasArea(canvasArea, kMaxSide);
}

engine::Rect ResultPicture::around(const std::vector<const engine::Node*>& parts, float margin) {
    bool any = false;
    engine::Vec2 low, high;
    for (const engine::Node* part : parts) {
        if (!part) continue;
        const engine::Rect r = engine::NodeInspector::canvasRect(*part);
        // The first part sets both corners, since starting from (0, 0) would stretch the area to
        // the canvas origin.
        low = any ? engine::Vec2{std::min(low.x, r.x), std::min(low.y, r.y)} : r.min();
        high = any ? engine::Vec2{std::max(high.x, r.x + r.w), std::max(high.y, r.y + r.h)} : r.max();
        any = true;
    }
    if (!any) return {};
    const float x0 = std::max(0.0f, low.x - margin), y0 = std::max(0.0f, low.y - margin);
    const float x1 = std::min(engine::Camera::kScreenWidth, high.x + margin);
    const float y1 = std::min(engine::Camera::kScreenHeight, high.y + margin);
    // Parts wholly off the canvas give a side of 0, not a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

engine::Rect ResultPicture::squared(engine::Rect area) {
    // One side grown to `want` about its middle, moved back onto [0, limit] and cut to it.
    auto grow = [](float at, float size, float want, float limit) {
        // Capping the side at the limit keeps the clamp's range valid. For example y 50, height
        // 200 grown to 400 would start at -50 and is moved to 0. A capped side leaves the area
        // short of square.
        const float side = std::min(want, limit);
        const float start = std::clamp(at + size / 2 - side / 2, 0.0f, limit - side);
        return std::pair{start, side};
    };
    const float side = std::max(area.w, area.h);
    const auto [x, w] = grow(area.x, area.w, side, engine::Camera::kScreenWidth);
    const auto [y, h] = grow(area.y, area.h, side, engine::Camera::kScreenHeight);
    return {x, y, w, h};
}
