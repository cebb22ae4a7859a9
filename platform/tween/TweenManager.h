#pragma once
// Runs every tween once a frame, after delayed calls and routines (the afterDeferred stage).
//
// Tweens are keyed by node and kind: when a move tween starts (after its delay) it stops the move
// tweens already running on its node that drive the same axes; a scale tween stops the running scale
// tween; a punch or shake takes over a running one of its kind and keeps its base value, so repeated
// punches never drift. Tweens of a destroyed node are dropped without further callbacks.
//
// Records live in a deque (stable while callbacks create tweens) and are recycled, so stepping
// running tweens never allocates.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

class TweenManager : public Subsystem {
public:
    // The running engine's tween manager, or null (with one error line) when the host installed none.
    static TweenManager* current();

    // A new tween waiting to start; the caller fills in its values.
    TweenRecord& create(TweenKind kind, Node* node, float duration);
    TweenHandle handle(const TweenRecord& r) { return {this, r.slot, r.generation}; }
    // The live record behind a handle, or null once that tween is over.
    TweenRecord* find(uint32_t slot, uint32_t generation);
    void cancel(uint32_t slot, uint32_t generation);
    void cancelAll(const Node* node);
    bool isTweening(const Node* node) const;
    size_t liveCount() const;

    // Advances every tween by one frame of scaled and real time.
    void step(float deltaTime, float unscaledDeltaTime);

    void afterDeferred(Engine& engine) override;
    void nodeDestroyed(Node& node) override;

private:
    void advance(TweenRecord& r, float dt);
    void begin(TweenRecord& r);
    void takeOverRunning(TweenRecord& r);
    void update(TweenRecord& r, float t);
    void finish(TweenRecord& r);
    void kill(TweenRecord& r);
    void releaseDead();
    bool callbacksAllowed(const TweenRecord& r) const { return !r.hasOwner || r.owner; }

    std::deque<TweenRecord> slots_;
    std::vector<TweenRecord*> live_;  // waiting, running or just ended, in creation order
    std::vector<uint32_t> free_;
    std::unordered_map<const Node*, int> perNode_;  // live tweens per node
};

}  // namespace engine
