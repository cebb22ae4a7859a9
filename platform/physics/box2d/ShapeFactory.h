#pragma once
// Turns a collider's outline into a Box2D shape, checking the geometry on the way: Box2D asserts on
// degenerate polygons, so nothing reaches it that could fail.
#include <string>

#include <box2d/box2d.h>

#include "platform/physics/Collider2D.h"

namespace engine {

struct BuiltShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle = false;
    const b2Shape& shape() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }
};

// toBody maps the collider node's local space into its body's frame in metres. Returns false with the
// reason when no shape can be made; `note` is set when the shape was made but differs from the outline.
bool makeShape(const ColliderOutline& outline, const Affine& toBody, BuiltShape& out, std::string& error,
               std::string& note);

}  // namespace engine
