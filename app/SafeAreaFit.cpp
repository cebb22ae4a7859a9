#include "app/SafeAreaFit.h"

#include <algorithm>

#include "app/SafeAreaDetection.h"
#include "platform/host/Screen.h"

void SafeAreaFit::awake() { fit(engine::Screen::safeArea()); }

void SafeAreaFit::onEnable() {
    if (listening) return;
    engine::Weak<SafeAreaFit> self(this);
    listening = SafeAreaDetection::OnSafeAreaChanged.add([self](engine::Rect safeArea) {
        if (self) self->fit(safeArea);
    });
}

void SafeAreaFit::onDisable() {
    SafeAreaDetection::OnSafeAreaChanged.remove(listening);
    listening = 0;
}

void SafeAreaFit::fit(engine::Rect safe) {
    const float w = engine::Screen::width(), h = engine::Screen::height();
    // The content's box on a full screen and in the safe area (y up, origin bottom left).
    const float fullH = h - topBar, safeH = safe.h - topBar;
    const float scale = std::clamp(std::min(safe.w / w, safeH / fullH), 0.5f, 1.0f);
    const engine::Vec2 designed{w / 2, fullH / 2}, wanted{safe.x + safe.w / 2, safe.y + safeH / 2};
    // The node fills the canvas and scales about its middle.
    const engine::Vec2 middle{w / 2, h / 2};
    node().setLocalScale({scale, scale, 1});
    node().setAnchoredPosition(wanted - middle - (designed - middle) * scale);
}

void SafeAreaFit::describe(engine::TypeBuilder<SafeAreaFit>& t) { t.field("topBar", &SafeAreaFit::topBar); }

ENGINE_REGISTER_COMPONENT(SafeAreaFit)
