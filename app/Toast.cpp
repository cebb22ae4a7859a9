#include "app/Toast.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/host/Screen.h"

void Toast::Show(const std::string& s, float duration) {
    if (!instance || !instance->alive()) {
        engine::Log::info("There is no toast object in the scene.");
        held = Held{s, duration};
        return;
    }
    instance->ShowToast(s, duration);
}

void Toast::Queue(const std::string& s, float duration) {
    if (instance && instance->alive() && !instance->isRoutineRunning(instance->fade) && !held) {
        instance->ShowToast(s, duration);
        return;
    }
    queued.push_back(Held{s, duration});
}

void Toast::Disable() {
    if (instance && instance->canvasGroup) instance->canvasGroup->alpha = 0;
}

void Toast::PlaceAt(float bottom) {
    placedBottom = bottom;
    if (instance && instance->alive()) instance->applyPlace();
}

void Toast::applyPlace() {
    // The toast hangs from its canvas's bottom edge by its own bottom edge (the template's pivot).
    // A scene's place lies under its top bar, which keeps below the safe area's top; the template's
    // own place keeps its height above the safe area's bottom (a home bar, a rounded corner).
    const engine::Rect safe = engine::Screen::safeArea();
    const float screenH = engine::Screen::height();
    const engine::Node* canvas = node().parent();
    const float canvasH = canvas ? canvas->size().y : screenH;
    const float bottomInset = safe.y / screenH * canvasH;
    const float topInset = (screenH - safe.y - safe.h) / screenH * canvasH;
    const float bottom = placedBottom ? *placedBottom - topInset : designedBottom + bottomInset;
    node().setAnchoredPosition({node().anchoredPosition().x, bottom});
}

void Toast::ShowToast(const std::string& s, float duration) {
    applyPlace();  // the safe area may have changed since the last message (the phone turned)
    message = s;
    toastDuration = duration;
    // A routine left running after Disable would fade the new message out during its hold, so any
    // running fade gives way to the new one, not only a visible one.
    if (isRoutineRunning(fade)) stopRoutine(fade);
    unread = true;
    fade = startRoutine(MakeToast());
}

engine::Routine Toast::MakeToast() {
    while (true) {
        if (toastText) toastText->text = message;
        if (!canvasGroup) co_return;
        canvasGroup->alpha = 0;
        // The steps are in real time so a paused game still shows its messages. Alpha stays in 0..1.
        while (canvasGroup && canvasGroup->alpha < 1) {
            canvasGroup->alpha = std::min(1.0f, canvasGroup->alpha + 0.05f);
            co_await engine::waitRealtime(0.01f);
        }
        co_await engine::waitRealtime(toastDuration);
        unread = false;
        while (canvasGroup && canvasGroup->alpha > 0) {
            canvasGroup->alpha = std::max(0.0f, canvasGroup->alpha - 0.05f);
            co_await engine::waitRealtime(0.01f);
        }
        if (queued.empty()) co_return;
        message = queued.front().message;
        toastDuration = queued.front().duration;
        queued.pop_front();
        unread = true;
    }
}

void Toast::awake() { designedBottom = node().anchoredPosition().y; }

void Toast::start() {
    instance = this;
    applyPlace();
    canvasGroup.reset(get<engine::CanvasGroup>());
    if (canvasGroup) canvasGroup->alpha = 0;
    if (!canvasGroup || !toastText) engine::Log::warning("Toast: the toast object needs a canvas group and its text (toastText)");
    if (held) {
        Held h = *held;
        held.reset();
        ShowToast(h.message, h.duration);
    } else if (!queued.empty()) {
        Held h = queued.front();
        queued.pop_front();
        ShowToast(h.message, h.duration);
    }
}

void Toast::lateUpdate() {
    if (toastText) toastText->text = message;
}

void Toast::onDestroy() {
    if (instance != this) return;
    instance = nullptr;
    placedBottom.reset();
    if (unread && !held) held = Held{message, toastDuration};
}

void Toast::describe(engine::TypeBuilder<Toast>& t) { t.field("toastText", &Toast::toastText); }

ENGINE_REGISTER_COMPONENT(Toast)
