#pragma once
// Tweens for game code. Each call starts a tween (1 s, easeOutExpo unless set) and returns its handle:
//   Tween::move(banner, levelPos->position(), 0.5f).delay(0.5f).ease(Ease::InOutCubic);
//   Tween::value(0, 0.75f, 1, [this](float a) { fade(a); }).ease(Ease::Linear).owner(this);
// Targets are taken when the tween is created; start values when it starts (after its delay).
// Give `.owner(this)` whenever a callback reaches into a component, so it dies with it.
// The host installs the manager once: engine.emplace<TweenManager>().
#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

class Node;

class Tween {
public:
    // Position: world, local, or the UI anchored position (both axes or one; tweens of separate
    // axes run side by side, any other move on the node is replaced when the new one starts).
    static TweenHandle move(Node* node, Vec3 to, float duration = 1);
    static TweenHandle moveLocal(Node* node, Vec3 to, float duration = 1);
    static TweenHandle moveAnchored(Node* node, Vec2 to, float duration = 1);
    static TweenHandle moveAnchoredX(Node* node, float to, float duration = 1);
    static TweenHandle moveAnchoredY(Node* node, float to, float duration = 1);
    // Puts the node at the world position `from` now and moves it back to where it was.
    static TweenHandle moveFrom(Node* node, Vec3 from, float duration = 1);

    // Local scale; scaleFrom sets the scale to `from` now and grows it back to the current scale.
    static TweenHandle scale(Node* node, Vec3 to, float duration = 1);
    static TweenHandle scaleFrom(Node* node, Vec3 from, float duration = 1);
    // Local Euler angles, in degrees, component by component.
    static TweenHandle rotate(Node* node, Vec3 eulerAngles, float duration = 1);

    // Swings around the start value and comes back to it exactly: punch the scale by `amount`,
    // shake the local Euler angles (degrees) or the local position by up to `amount`.
    static TweenHandle punchScale(Node* node, Vec3 amount, float duration = 1);
    static TweenHandle shakeRotation(Node* node, Vec3 amount, float duration = 1);
    static TweenHandle shakePosition(Node* node, Vec3 amount, float duration = 1);

    // A value of no node, handed to onUpdate on every step.
    static TweenHandle value(float from, float to, float duration, std::function<void(float)> onUpdate);
    static TweenHandle value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onUpdate);
    static TweenHandle value(Color from, Color to, float duration, std::function<void(Color)> onUpdate);

    // Stops every tween of the node where it is, without callbacks.
    static void cancelAll(Node* node);
    static bool isTweening(const Node* node);
};

}  // namespace engine
