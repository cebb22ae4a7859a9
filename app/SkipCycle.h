#pragma once
// The rewarded skip offer of a play scene: a button parked off screen that slides in and out again,
// every 10 to 19 seconds, until the scene ends.
#include <vector>

#include "platform/core/Handle.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

class SkipCycle {
public:
    // Bound from the transition canvas: the button and its two anchors, [0] shown, [1] parked.
    engine::Weak<engine::Node> SkipBtn;
    std::vector<engine::Weak<engine::Node>> SkinBt_InOut;

    // Parks the button and shows it.
    void begin();
    // Schedules the next move on `owner`.
    void schedule(engine::Component& owner);
    // The scene is left: no more moves, the button parked and hidden.
    void stop(engine::Component& owner);
    void show(bool shown);

private:
    void park();
    void move(engine::Component& owner);

    int InOut_Index = 0;
    bool isValueReset = false;
};
