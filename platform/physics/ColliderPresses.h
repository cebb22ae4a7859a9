#pragma once
// Pointer presses on world colliders: a press that begins on a collider (the topmost under the
// pointer, seen through the main camera) sends onMouseDown to its IColliderPressHandler components,
// onMouseDrag each later frame while held, onMouseUp on release wherever it happens, and
// onMouseUpAsButton when the release is over the same collider.
#include "platform/core/Handle.h"
#include "platform/core/Handlers.h"
#include "platform/core/Math.h"

namespace engine {

class Engine;
class Physics2D;
class Collider2D;

class ColliderPresses {
public:
    void processInput(Engine& engine, Physics2D& physics);

private:
    static Vec2 toWorld(Vec2 canvas);
    static void send(Collider2D& collider, void (*call)(IColliderPressHandler&));

    Weak<Collider2D> pressed_;
};

}  // namespace engine
