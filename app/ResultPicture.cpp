#include "app/ResultPicture.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/driver/NodeInspector.h"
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
