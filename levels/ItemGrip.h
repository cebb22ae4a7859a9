#pragma once
// How a held tidy-level item follows the finger and how it lies when let go: the point where the
// finger took it stays under the finger, the whole item stays inside the play area (clear of the top
// bar and the screen's cut-outs), it is drawn above its whole level while held, and each release
// tilts it by 10 degrees around its rest angle, the other way each time (-10 first).
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Node;
}

class ItemGrip {
public:
    // At creation: the enclosing canvas, and the rest angle (upright, or the angle it was authored at).
    void attach(engine::Node& item, bool upright);
    // Pointer down: remembers where inside the item the finger is and where the item lies, and stops
    // its settle or shake.
    void grab(engine::Vec2 pointer);
    // A refused drop: the item shakes and slides back to where it was taken, so it never lies on a
    // target that refused it.
    void goBack();
    // Draws it above its whole level until lower().
    void lift();
    // A drag step: the item under the finger, kept inside `playArea` (world rectangle).
    void follow(engine::Vec2 pointer, engine::Rect playArea);
    // Puts `item`'s centre at `at` (in `canvas`'s space), moved just enough to lie wholly inside
    // `playArea` (world rectangle). Placed through the world, so it also holds for an item inside a
    // row or a container.
    static void placeInside(const engine::Node& canvas, engine::Node& item, engine::Vec2 at, engine::Rect playArea);
    // A drag step of an item carried by its centre: under the finger (a world point), kept inside
    // the running level's play area.
    static void centreUnder(engine::Node& item, engine::Vec2 pointer);
    // Back into the group it was lifted from (when nothing else has taken it meanwhile).
    void lower();
    // While lifted: let go, it goes into `group` instead of the one it was lifted from.
    void rehome(engine::Node& group) { homeGroup.reset(&group); }
    bool lifted() const { return bool(homeGroup); }

    // The group the item belongs to: the one it was lifted from while lifted, else its parent.
    engine::Node* group() const;

    engine::Vec3 restAngle() const { return Default_angle; }
    // The angle for this release (flips the tilt for the next one).
    engine::Vec3 releaseAngle();

private:
    engine::Weak<engine::Node> canvasRect;
    engine::Weak<engine::Node> objectRect;
    engine::Weak<engine::Node> homeGroup;
    engine::Weak<engine::Node> liftedTo;
    engine::Vec2 pointerOffset;
    engine::Vec3 pickedAt;
    engine::Vec3 Default_angle;
    int z = 1;
};
