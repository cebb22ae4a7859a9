#pragma once
// Input as the host delivers it: pointer and key events queued for the next frame, and the polled
// state that components read (pointer held / went down / went up this frame, keys down this frame).
// Pointer positions are canvas pixels, origin bottom left, y up.
#include <deque>
#include <set>
#include <string>

#include "platform/core/Math.h"

namespace engine {

enum class Key { Escape, Enter, Space, Backspace, Left, Right, Up, Down, Other };

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Focus, Blur, Quit } type;
    Vec2 position;
    int pointerId = 0;
    Key key = Key::Other;
};

class Input {
public:
    // --- host side
    void push(InputEvent e) { queue_.push_back(e); }
    bool hasQueued() const { return !queue_.empty(); }

    // --- engine side: takes this frame's events and updates the polled state.
    // The event system reads them from frameEvents() afterwards.
    void beginFrame();
    const std::deque<InputEvent>& frameEvents() const { return frame_; }

    // --- polled state for components
    bool pointerHeld() const { return held_; }
    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    Vec2 pointerPosition() const { return position_; }
    bool keyDown(Key k) const { return keysDown_.count(k) > 0; }  // went down this frame
    bool keyHeld(Key k) const { return keysHeld_.count(k) > 0; }
    bool quitRequested() const { return quit_; }
    bool multiTouchEnabled = false;

private:
    std::deque<InputEvent> queue_;
    std::deque<InputEvent> frame_;
    bool held_ = false, wentDown_ = false, wentUp_ = false, quit_ = false;
    Vec2 position_;
    std::set<Key> keysDown_, keysHeld_;
};

}  // namespace engine
