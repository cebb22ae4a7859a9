/*
 * Stamps each posted call with the current frame number and runs it, in posting order, once the
 * frame count has passed that number.
 */
#include "platform/services/CallbackQueue.h"

#include "platform/core/Engine.h"

namespace engine {

CallbackQueue& CallbackQueue::of(Engine& engine) {
    if (auto* queue = engine.find<CallbackQueue>()) return *queue;
    return *engine.emplace<CallbackQueue>(engine);
}

void CallbackQueue::post(std::function<void()> call) {
    calls_.push_back({engine_.time().frameCount, std::move(call)});
}

void CallbackQueue::processInput(Engine& engine) {
    // Calls posted by the callbacks themselves wait for the next frame.
    uint64_t frame = engine.time().frameCount;
    std::vector<Call> due, later;
    for (auto& c : calls_) (c.postedInFrame < frame ? due : later).push_back(std::move(c));
    // Replaced before any callback runs, so a callback can post without changing the list being
    // walked.
    calls_ = std::move(later);
    for (auto& c : due) c.call();
}

}  // namespace engine
