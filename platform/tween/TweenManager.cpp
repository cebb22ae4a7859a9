/*
 * Moves tween records through Waiting, Running, Dead and Free, writing eased values to nodes or
 * callbacks once a step. create takes a slot and queues the record; advance counts down its delay,
 * begin captures start values and stops rivals, and update writes each frame until finish or a
 * cancel kills it. Killing only marks the record and lowers its node's count in perNode_, so
 * callbacks may cancel tweens while live_ is being walked. releaseDead then empties dead records
 * and raises their generation, so handles to them cannot reach the slot's next tween.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Times within a tenth of a millisecond count as reached, so 60 frames of 1/60 s make one second.
constexpr float kTimeSlack = 1e-4f;

bool isMove(TweenKind k) { return k <= TweenKind::MoveAnchored; }
bool hasNode(TweenKind k) { return k < TweenKind::Value; }

// Which position axes a move writes: moves of separate axes (anchored x and y) run side by side.
unsigned moveAxes(TweenKind k) {
    // One bit per axis, x is 1 and y is 2, so overlap is a bitwise and; world and local moves take
    // all three bits and clash with any other move.
    switch (k) {
        case TweenKind::MoveAnchoredX: return 1;
        case TweenKind::MoveAnchoredY: return 2;
        case TweenKind::MoveAnchored: return 3;
        default: return 7;
    }
}

// Anchored x against anchored y gives 1 & 2 = 0 and both keep running, while a full anchored move
// gives 3 & 2 = 2 and replaces the y move. Outside moves only the same kind is replaced, and
// rotations and value tweens never are.
bool takesOver(TweenKind running, TweenKind starting) {
    if (isMove(running) && isMove(starting)) return (moveAxes(running) & moveAxes(starting)) != 0;
    return running == starting && running != TweenKind::Rotate && running < TweenKind::Value;
}

// Punch: two swings out and back, dying away, ending exactly on the base value.
float punchCurve(float t) { return std::sin(4 * kPi * t) * (1 - t); }

// Shake: about a dozen swings a second, dying away, ending exactly on the base value.
float shakeCurve(float t, float duration) {
    // A whole number of swings brings the sine back to zero at t = 1. A 0.5 s shake gets 6 swings;
    // 0.1 s rounds to 1 and is raised to 2.
    float swings = std::max(2.0f, std::round(duration * 12));
    return std::sin(2 * kPi * swings * t) * (1 - t);
}

Vec3 vec3(const float* v) { return {v[0], v[1], v[2]}; }
void store(float* out, Vec3 v) { out[0] = v.x; out[1] = v.y; out[2] = v.z; }
float mix(const float* a, const float* b, int i, float e) { return a[i] + (b[i] - a[i]) * e; }
Vec3 mix3(const float* a, const float* b, float e) { return {mix(a, b, 0, e), mix(a, b, 1, e), mix(a, b, 2, e)}; }

}  // namespace

TweenManager* TweenManager::current() {
    Engine* engine = Engine::current();
    TweenManager* m = engine ? engine->find<TweenManager>() : nullptr;
    static bool reported = false;
    if (!m && !reported) {
        reported = true;
        Log::error("tweens: no TweenManager is installed in the engine; tweens do nothing");
    }
    return m;
}

TweenRecord& TweenManager::create(TweenKind kind, Node* node, float duration) {
    uint32_t slot;
    if (free_.empty()) {
        slot = uint32_t(slots_.size());
        slots_.emplace_back();
        free_.reserve(slots_.size());  // releasing never allocates inside a step
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    TweenRecord& r = slots_[slot];
    r.slot = slot;
    r.state = TweenRecord::State::Waiting;
    r.kind = kind;
    // Punch and shake have their own curves in update, so they start out linear; another ease
    // would distort the timing of the swings.
    r.ease = kind >= TweenKind::PunchScale && kind <= TweenKind::ShakePosition ? Ease::Linear : Ease::OutExpo;
    r.loop = LoopType::None;
    // A recycled slot still holds its last tween's settings, so each of these must be set again;
    // callbacks and owner were already cleared by releaseDead.
    r.ignoreTimeScale = r.reversed = r.hasOwner = r.startGiven = false;
    r.passes = 1;
    r.passesDone = 0;
    r.duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    r.delay = r.elapsed = 0;
    std::fill(std::begin(r.from), std::end(r.from), 0.0f);
    std::fill(std::begin(r.to), std::end(r.to), 0.0f);
    r.node.reset(node);
    if (node) ++perNode_[node];
    live_.push_back(&r);
    return r;
}

TweenRecord* TweenManager::find(uint32_t slot, uint32_t generation) {
    if (slot >= slots_.size()) return nullptr;
    TweenRecord& r = slots_[slot];
    // The generation rejects a slot that has been reused; the live test rejects a tween that has
    // ended but still awaits releaseDead under its old generation.
    return r.generation == generation && r.live() ? &r : nullptr;
}

void TweenManager::cancel(uint32_t slot, uint32_t generation) {
    if (TweenRecord* r = find(slot, generation)) kill(*r);
}

void TweenManager::cancelAll(const Node* node) {
    if (!isTweening(node)) return;
    for (TweenRecord* r : live_)
        if (r->live() && r->node.rawUnchecked() == node) kill(*r);
}

bool TweenManager::isTweening(const Node* node) const { return node && perNode_.contains(node); }

size_t TweenManager::liveCount() const {
    return size_t(std::count_if(live_.begin(), live_.end(), [](const TweenRecord* r) { return r->live(); }));
}

void TweenManager::afterDeferred(Engine& engine) {
    step(engine.time().deltaTime, engine.time().unscaledDeltaTime);
}

void TweenManager::nodeDestroyed(Node& node) { cancelAll(&node); }

void TweenManager::step(float deltaTime, float unscaledDeltaTime) {
    // Tweens created by callbacks during this step begin with the next one.
    const size_t count = live_.size();
    // Indexing is needed because a callback may create a tween and make live_ reallocate; the
    // record itself stays put in the deque.
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = *live_[i];
        if (r.live()) advance(r, r.ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    releaseDead();
}

void TweenManager::advance(TweenRecord& r, float dt) {
    if (r.hasOwner && !r.owner && !hasNode(r.kind)) { kill(r); return; }
    if (r.state == TweenRecord::State::Waiting) {
        r.delay -= dt;
        if (r.delay > kTimeSlack) return;
        // The overshoot counts as play time: with 0.010 s of delay left and a 0.016 s frame, the
        // tween starts 0.006 s in.
        dt = std::max(0.0f, -r.delay);
        r.delay = 0;
        begin(r);
        if (r.state != TweenRecord::State::Running) return;
    }
    r.elapsed += dt;
    for (;;) {
        if (r.duration > 0 && r.elapsed < r.duration - kTimeSlack) {
            update(r, r.elapsed / r.duration);
            return;
        }
        ++r.passesDone;
        if (r.passes >= 0 && r.passesDone >= r.passes) {
            update(r, 1);
            // Checked again because onUpdate may have cancelled the tween, in which case
            // onComplete must not run.
            if (r.state == TweenRecord::State::Running) finish(r);
            return;
        }
        if (r.loop == LoopType::PingPong) r.reversed = !r.reversed;
        if (r.duration <= 0) {  // an endless loop of zero length plays one pass a frame
            update(r, 1);
            return;
        }
        // The remainder carries into the next pass: 0.6 s into a 0.5 s pass leaves 0.1 s, progress
        // 0.2. A pass accepted slightly early, within kTimeSlack, would leave a negative time,
        // hence the clamp.
        r.elapsed = std::max(0.0f, r.elapsed - r.duration);
    }
}

void TweenManager::begin(TweenRecord& r) {
    Node* n = r.node.get();
    if (hasNode(r.kind) && !n) { kill(r); return; }
    // Start values are read here rather than in create, so a delayed tween leaves from where its
    // node is by then.
    if (!r.startGiven) {
        switch (r.kind) {
            case TweenKind::MoveWorld: store(r.from, n->position()); break;
            case TweenKind::MoveLocal: store(r.from, n->localPosition()); break;
            case TweenKind::MoveAnchoredX:
            case TweenKind::MoveAnchoredY:
            case TweenKind::MoveAnchored:
                r.from[0] = n->anchoredPosition().x;
                r.from[1] = n->anchoredPosition().y;
                break;
            case TweenKind::Scale:
            case TweenKind::PunchScale: store(r.from, n->localScale()); break;
            case TweenKind::Rotate:
            case TweenKind::ShakeRotation: store(r.from, n->localEulerAngles()); break;
            case TweenKind::ShakePosition: store(r.from, n->localPosition()); break;
            default: break;
        }
    }
    // Must follow the capture above, because a punch or shake overwrites from with the base of the
    // tween it replaces.
    if (n) takeOverRunning(r);
    // Set before onStart runs: a cancel inside the callback marks the record Dead, and setting
    // Running afterwards would revive it.
    r.state = TweenRecord::State::Running;
    if (r.onStart && callbacksAllowed(r)) r.onStart();
}

void TweenManager::takeOverRunning(TweenRecord& r) {
    if (r.kind == TweenKind::Rotate) return;
    auto it = perNode_.find(r.node.rawUnchecked());
    if (it == perNode_.end() || it->second < 2) return;
    const bool keepsBase = r.kind >= TweenKind::PunchScale;
    for (TweenRecord* candidate : live_) {
        TweenRecord& other = *candidate;
        if (&other == &r || other.state != TweenRecord::State::Running) continue;
        if (other.node.rawUnchecked() != r.node.rawUnchecked() || !takesOver(other.kind, r.kind)) continue;
        // A scale of 1 that the old punch has at 1.2 right now would otherwise become the new
        // base; the copy keeps it at 1.
        if (keepsBase) std::copy(std::begin(other.from), std::end(other.from), r.from);
        kill(other);
    }
}

void TweenManager::update(TweenRecord& r, float t) {
    Node* n = r.node.get();
    if (hasNode(r.kind) && !n) { kill(r); return; }
    // A reversed pass reads the curve backwards, so progress 0.25 is evaluated at 0.75.
    const float e = evaluate(r.ease, r.reversed ? 1 - t : t);
    float reported = e;
    switch (r.kind) {
        case TweenKind::MoveWorld: n->setPosition(mix3(r.from, r.to, e)); break;
        case TweenKind::MoveLocal: n->setLocalPosition(mix3(r.from, r.to, e)); break;
        case TweenKind::MoveAnchoredX:
            // The other axis is read back from the node, so an x and a y tween running together
            // don't undo each other.
            n->setAnchoredPosition({mix(r.from, r.to, 0, e), n->anchoredPosition().y});
            break;
        case TweenKind::MoveAnchoredY:
            n->setAnchoredPosition({n->anchoredPosition().x, mix(r.from, r.to, 1, e)});
            break;
        case TweenKind::MoveAnchored: n->setAnchoredPosition({mix(r.from, r.to, 0, e), mix(r.from, r.to, 1, e)}); break;
        case TweenKind::Scale: n->setLocalScale(mix3(r.from, r.to, e)); break;
        case TweenKind::Rotate: n->setLocalEulerAngles(mix3(r.from, r.to, e)); break;
        case TweenKind::PunchScale: n->setLocalScale(vec3(r.from) + vec3(r.to) * punchCurve(e)); break;
        case TweenKind::ShakeRotation:
            n->setLocalEulerAngles(vec3(r.from) + vec3(r.to) * shakeCurve(e, r.duration));
            break;
        case TweenKind::ShakePosition:
            n->setLocalPosition(vec3(r.from) + vec3(r.to) * shakeCurve(e, r.duration));
            break;
        case TweenKind::Value: reported = mix(r.from, r.to, 0, e); break;
        case TweenKind::ValueVec3:
            if (r.onUpdateVec3 && callbacksAllowed(r)) r.onUpdateVec3(mix3(r.from, r.to, e));
            break;
        case TweenKind::ValueColor:
            if (r.onUpdateColor && callbacksAllowed(r))
                r.onUpdateColor({mix(r.from, r.to, 0, e), mix(r.from, r.to, 1, e), mix(r.from, r.to, 2, e),
                                 mix(r.from, r.to, 3, e)});
            break;
    }
    if (r.onUpdate && r.live() && callbacksAllowed(r)) r.onUpdate(reported);
}

void TweenManager::finish(TweenRecord& r) {
    kill(r);
    // The record stays intact until the end of the step, so the call may cancel or start tweens freely.
    if (r.onComplete && callbacksAllowed(r)) r.onComplete();
}

void TweenManager::kill(TweenRecord& r) {
    if (!r.live()) return;
    r.state = TweenRecord::State::Dead;
    // The entry goes at zero because isTweening only tests that the key exists.
    if (auto it = perNode_.find(r.node.rawUnchecked()); it != perNode_.end() && --it->second <= 0) perNode_.erase(it);
}

void TweenManager::releaseDead() {
    std::erase_if(live_, [&](TweenRecord* record) {
        TweenRecord& r = *record;
        if (r.state != TweenRecord::State::Dead) return false;
        r.state = TweenRecord::State::Free;
        ++r.generation;
        r.node.reset();
        r.owner.reset();
        // Dropping the callbacks here rather than in kill keeps a callback that cancels its own
        // tween from being destroyed while it runs.
        r.onStart = nullptr;
        r.onUpdate = nullptr;
        r.onUpdateVec3 = nullptr;
        r.onUpdateColor = nullptr;
        r.onComplete = nullptr;
        free_.push_back(r.slot);
        return true;
    });
}

}  // namespace engine
