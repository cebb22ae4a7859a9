/*
 * Adjusts or cancels a tween through its slot and generation instead of a stored pointer. Each
 * setter looks the record up again, does nothing when none is found, and returns the same handle
 * for chaining.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/TweenManager.h"

namespace engine {

TweenRecord* TweenHandle::record() const { return manager_ ? manager_->find(slot_, generation_) : nullptr; }

TweenHandle& TweenHandle::delay(float seconds) {
    // Ignored once the tween has left Waiting. A negative or NaN delay becomes 0.
    if (auto* r = record(); r && r->state == TweenRecord::State::Waiting) r->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::ease(Ease ease) {
    if (auto* r = record()) r->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::loop(LoopType type, int passes) {
    if (auto* r = record()) {
        r->loop = type;
        // None always gives 1 pass. For other types -3 becomes -1, 0 becomes 1 and 4 stays 4.
        r->passes = type == LoopType::None ? 1 : (passes < 0 ? -1 : (passes == 0 ? 1 : passes));
    }
    return *this;
}

TweenHandle& TweenHandle::onStart(std::function<void()> call) {
    if (auto* r = record()) r->onStart = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void(float)> call) {
    // The same field holds the callback given to the float Tween::value, so calling this on such a
    // tween replaces it.
    if (auto* r = record()) r->onUpdate = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> call) {
    if (auto* r = record()) r->onComplete = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::ignoreTimeScale(bool ignore) {
    if (auto* r = record()) r->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::owner(Component* component) {
    if (auto* r = record()) {
        r->owner.reset(component);
        // Passing null takes the owner away again.
        r->hasOwner = component != nullptr;
    }
    return *this;
}

void TweenHandle::cancel() {
    if (record()) manager_->cancel(slot_, generation_);
}

}  // namespace engine
