#include "platform/core/Input.h"

namespace engine {

void Input::beginFrame() {
    frame_.clear();
    wentDown_ = wentUp_ = false;
    keysDown_.clear();
    // One press and one release per frame at most, so a tap spans two frames and every
    // component sees both edges.
    bool sawDown = false, sawUp = false;
    while (!queue_.empty()) {
        InputEvent e = queue_.front();
        if ((e.type == InputEvent::Type::PointerDown && (sawDown || sawUp)) ||
            (e.type == InputEvent::Type::PointerUp && sawUp))
            break;
        queue_.pop_front();
        if (e.pointerId != 0 && !multiTouchEnabled &&
            (e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::PointerMove ||
             e.type == InputEvent::Type::PointerUp))
            continue;  // only the primary pointer drives the game unless multi-touch is on
        switch (e.type) {
            case InputEvent::Type::PointerDown: held_ = true; wentDown_ = true; sawDown = true; position_ = e.position; break;
            case InputEvent::Type::PointerMove: position_ = e.position; break;
            case InputEvent::Type::PointerUp: held_ = false; wentUp_ = true; sawUp = true; position_ = e.position; break;
            case InputEvent::Type::KeyDown:
                if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
                keysHeld_.insert(e.key);
                break;
            case InputEvent::Type::KeyUp: keysHeld_.erase(e.key); break;
            case InputEvent::Type::Quit: quit_ = true; break;
            default: break;
        }
        frame_.push_back(e);
    }
}

}  // namespace engine
