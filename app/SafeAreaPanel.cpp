/*
 * Fits the node's anchors to the safe area in awake(), then follows the static change event
 * between onEnable() and onDisable().
 */
#include "app/SafeAreaPanel.h"

#include "app/SafeAreaDetection.h"
#include "platform/host/Screen.h"

void SafeAreaPanel::awake() { RefreshPanel(engine::Screen::safeArea()); }

void SafeAreaPanel::onEnable() {
    // A nonzero id means already subscribed, so a repeated enable adds no second listener.
    if (listening) return;
    engine::Weak<SafeAreaPanel> self(this);
    listening = SafeAreaDetection::OnSafeAreaChanged.add([self](engine::Rect safeArea) {
        if (self) self->RefreshPanel(safeArea);
    });
}

void SafeAreaPanel::onDisable() {
    SafeAreaDetection::OnSafeAreaChanged.remove(listening);
    listening = 0;
}

void SafeAreaPanel::RefreshPanel(engine::Rect safeArea) {
    const float w = engine::Screen::width(), h = engine::Screen::height();
    // On a 1000 by 2000 screen, a safe area at (0, 100) sized 1000 by 1800 gives anchors (0, 0.05)
    // and (1, 0.95).
    node().setAnchors({safeArea.x / w, safeArea.y / h}, {(safeArea.x + safeArea.w) / w, (safeArea.y + safeArea.h) / h});
}

ENGINE_REGISTER_COMPONENT(SafeAreaPanel)
