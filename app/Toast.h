#pragma once
// A one-line message that fades in, stays for a given number of seconds and fades out.
// Any component calls Toast::Show; every scene carries one toast object (a canvas group whose
// child 0 carries the text). A message raised while no toast object is running (during a scene
// load, before the scene's toast has started), or cut short by a scene change, is held and shown by
// the next toast object that starts. Toast::Queue shows its message after those before it, one at a
// time.
#include <deque>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

class Toast : public engine::Component {
    ENGINE_COMPONENT(Toast)
public:
    static void Show(const std::string& s, float duration);
    // Shown once the message on screen and those queued before it have been shown.
    static void Queue(const std::string& s, float duration);
    static void Disable();
    // Where this scene's toast sits: its bottom edge at `bottom` canvas pixels on a full screen, under
    // the top bar (a scene whose bottom row holds buttons keeps them in sight); it moves down with
    // the safe area's top as the bar does. The next scene's toast sits where its template says, over
    // the safe area's bottom.
    static void PlaceAt(float bottom);
    // Forgets a held message (a fresh process has none).
    static void DropHeld() {
        held.reset();
        queued.clear();
    }
    void ShowToast(const std::string& s, float duration);

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<Toast>& t);

private:
    engine::Routine MakeToast();
    void applyPlace();

    struct Held {
        std::string message;
        float duration = 0;
    };

    float toastDuration = 2;
    float designedBottom = 0;  // the template's height of its bottom edge over a full screen's bottom
    engine::Weak<engine::Text> toastText;
    std::string message;
    engine::Weak<engine::CanvasGroup> canvasGroup;
    engine::RoutineId fade = 0;
    bool unread = false;  // the message has not reached its fade-out yet
    static inline Toast* instance = nullptr;
    static inline std::optional<Held> held;
    static inline std::deque<Held> queued;
    static inline std::optional<float> placedBottom;
};
