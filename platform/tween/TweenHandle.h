#pragma once
// What Tween::move / scale / value ... return: set up the tween right after creating it.
//   Tween::scale(node, Vec3::one(), 0.5f).delay(0.1f).ease(Ease::Spring).onComplete([this] { pop(); }).owner(this);
// A handle outlives its tween safely: once the tween is over, every call does nothing.
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

class Component;
class TweenManager;

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, uint32_t slot, uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}

    // Seconds before the tween starts; it takes its start value and replaces others when it starts.
    TweenHandle& delay(float seconds);
    TweenHandle& ease(Ease ease);
    // passes: how many times the curve plays (a ping-pong pass there and one back are two); -1 for ever.
    TweenHandle& loop(LoopType type, int passes = -1);
    TweenHandle& onStart(std::function<void()> call);
    // Value tweens pass their value; the others pass their eased progress.
    TweenHandle& onUpdate(std::function<void(float)> call);
    TweenHandle& onComplete(std::function<void()> call);
    // Runs on real time, so it moves under a time scale of 0 (pause screens).
    TweenHandle& ignoreTimeScale(bool ignore = true);
    // The callbacks belong to this component: once it is destroyed they never run
    // (a value tween, which has nothing else to do, stops altogether).
    TweenHandle& owner(Component* component);
    // Stops the tween where it is; no further callbacks.
    void cancel();
    // Waiting for its delay or running.
    bool active() const { return record() != nullptr; }

private:
    TweenRecord* record() const;

    TweenManager* manager_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
