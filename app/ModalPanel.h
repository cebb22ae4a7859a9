#pragma once
// A modal panel: a panel that is the child of a full-screen dimmer image. Opening shows both and
// fades the dimmer's black from alpha 0 to 0.75; closing fades it back and then hides both. Play is
// held (TransitionEffect::IsGameStart false) from the opening until the end of the closing fade.
// Each scene passes its own fade durations. A new fade of a dimmer replaces the one still running
// on it, so a panel closed and at once reopened stays open.
#include <functional>

namespace engine {
class Node;
}

class ModalPanel {
public:
    static void open(engine::Node* panel, float fadeSeconds = 1);
    // afterClose runs once the panel is hidden (not if the dimmer is destroyed first).
    static void close(engine::Node* panel, float fadeSeconds = 1, std::function<void()> afterClose = {});
    // The panel is open and not on its way out.
    static bool showing(const engine::Node* panel);
};
