/*
 * Compares the safe area at start() with the one stored in awake() and raises the static event
 * only if they differ.
 */
#include "app/SafeAreaDetection.h"

#include "platform/host/Screen.h"

void SafeAreaDetection::awake() { _safeArea = engine::Screen::safeArea(); }

void SafeAreaDetection::start() {
    const engine::Rect now = engine::Screen::safeArea();
    if (now == _safeArea) return;
    _safeArea = now;
    OnSafeAreaChanged.invoke(now);
}

ENGINE_REGISTER_COMPONENT(SafeAreaDetection)
