/*
 * Starts tweens by filling a TweenRecord in the current TweenManager and returning a handle to it.
 * The calls that create one go through start(), which checks the node, asks for the record and
 * lets a small lambda store the values. Calls that know their start value store it in from and set
 * startGiven; the others store only a target or an amount. The lambda runs before start() returns,
 * so its by-reference captures are still valid.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenManager.h"

namespace engine {
namespace {

void put(float* out, Vec3 v) { out[0] = v.x; out[1] = v.y; out[2] = v.z; }

// Creates the record and lets `fill` set its values; a missing node or manager gives an idle handle.
template <class Fill>
TweenHandle start(TweenKind kind, Node* node, float duration, Fill fill) {
    // A node that is no longer alive counts as missing, so the lambdas that call node methods
    // never run on it.
    if (node && !node->alive()) node = nullptr;
    // Depends on the order of TweenKind: kinds before Value need a node, and those from Value on
    // do not. A node kind placed after Value would skip this check.
    if (!node && kind < TweenKind::Value) {
        Log::warning("tweens: a tween was asked for a missing node; ignored");
        return {};
    }
    TweenManager* m = TweenManager::current();
    // Returns before fill runs, so without a manager moveFrom and scaleFrom leave the node where
    // it is.
    if (!m) return {};
    TweenRecord& r = m->create(kind, node, duration);
    fill(r);
    return m->handle(r);
}

}  // namespace

TweenHandle Tween::move(Node* node, Vec3 to, float duration) {
    return start(TweenKind::MoveWorld, node, duration, [&](TweenRecord& r) { put(r.to, to); });
}

TweenHandle Tween::moveLocal(Node* node, Vec3 to, float duration) {
    return start(TweenKind::MoveLocal, node, duration, [&](TweenRecord& r) { put(r.to, to); });
}

TweenHandle Tween::moveAnchored(Node* node, Vec2 to, float duration) {
    // put takes a Vec3, so the Vec2 is converted and r.to[2] is written as well.
    return start(TweenKind::MoveAnchored, node, duration, [&](TweenRecord& r) { put(r.to, to); });
}

TweenHandle Tween::moveAnchoredX(Node* node, float to, float duration) {
    return start(TweenKind::MoveAnchoredX, node, duration, [&](TweenRecord& r) { r.to[0] = to; });
}

TweenHandle Tween::moveAnchoredY(Node* node, float to, float duration) {
    // Y stays in slot 1, where put places it for moveAnchored.
    return start(TweenKind::MoveAnchoredY, node, duration, [&](TweenRecord& r) { r.to[1] = to; });
}

TweenHandle Tween::moveFrom(Node* node, Vec3 from, float duration) {
    return start(TweenKind::MoveWorld, node, duration, [&](TweenRecord& r) {
        // The current position must be read before setPosition overwrites it, or the tween would
        // end at its own start. The node jumps right away, even if the handle is given a delay
        // afterwards.
        put(r.to, node->position());
        put(r.from, from);
        r.startGiven = true;
        node->setPosition(from);
    });
}

TweenHandle Tween::scale(Node* node, Vec3 to, float duration) {
    return start(TweenKind::Scale, node, duration, [&](TweenRecord& r) { put(r.to, to); });
}

TweenHandle Tween::scaleFrom(Node* node, Vec3 from, float duration) {
    return start(TweenKind::Scale, node, duration, [&](TweenRecord& r) {
        // Read first for the same reason as in moveFrom: a node at scale 1 with from = 0 stores 1
        // as its target, then drops to 0.
        put(r.to, node->localScale());
        put(r.from, from);
        r.startGiven = true;
        node->setLocalScale(from);
    });
}

TweenHandle Tween::rotate(Node* node, Vec3 eulerAngles, float duration) {
    return start(TweenKind::Rotate, node, duration, [&](TweenRecord& r) { put(r.to, eulerAngles); });
}

TweenHandle Tween::punchScale(Node* node, Vec3 amount, float duration) {
    // For the punch and the two shakes, to holds the size of the swing and not an end value.
    return start(TweenKind::PunchScale, node, duration, [&](TweenRecord& r) { put(r.to, amount); });
}

TweenHandle Tween::shakeRotation(Node* node, Vec3 amount, float duration) {
    return start(TweenKind::ShakeRotation, node, duration, [&](TweenRecord& r) { put(r.to, amount); });
}

TweenHandle Tween::shakePosition(Node* node, Vec3 amount, float duration) {
    return start(TweenKind::ShakePosition, node, duration, [&](TweenRecord& r) { put(r.to, amount); });
}

TweenHandle Tween::value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return start(TweenKind::Value, nullptr, duration, [&](TweenRecord& r) {
        r.from[0] = from;
        r.to[0] = to;
        // There is no node to read a start value from, so the value tweens must supply it.
        r.startGiven = true;
        // The capture is by reference, so this moves the caller's function into the record without
        // copying it.
        r.onUpdate = std::move(onUpdate);
    });
}

TweenHandle Tween::value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onUpdate) {
    return start(TweenKind::ValueVec3, nullptr, duration, [&](TweenRecord& r) {
        put(r.from, from);
        put(r.to, to);
        r.startGiven = true;
        r.onUpdateVec3 = std::move(onUpdate);
    });
}

TweenHandle Tween::value(Color from, Color to, float duration, std::function<void(Color)> onUpdate) {
    return start(TweenKind::ValueColor, nullptr, duration, [&](TweenRecord& r) {
        // put writes only three floats, so the colour is copied through arrays to carry alpha in
        // the fourth slot.
        float f[4] = {from.r, from.g, from.b, from.a}, t[4] = {to.r, to.g, to.b, to.a};
        std::copy(f, f + 4, r.from);
        std::copy(t, t + 4, r.to);
        r.startGiven = true;
        r.onUpdateColor = std::move(onUpdate);
    });
}

void Tween::cancelAll(Node* node) {
    // With no engine or no manager this does nothing, and isTweening below answers false.
    if (TweenManager* m = Engine::current() ? Engine::current()->find<TweenManager>() : nullptr) m->cancelAll(node);
}

bool Tween::isTweening(const Node* node) {
    TweenManager* m = Engine::current() ? Engine::current()->find<TweenManager>() : nullptr;
    return m && m->isTweening(node);
}

}  // namespace engine
