#pragma once
// What the opaque simulation handles of the physics components are: Box2D's bodies, fixtures and
// world. Only the physics layer's sources include this.
#include <box2d/box2d.h>

#include "platform/physics/SimHandles.h"

namespace engine {

class SimWorld : public b2World {
public:
    using b2World::b2World;
};

inline b2Body* sim(SimBody* body) { return reinterpret_cast<b2Body*>(body); }
inline b2Fixture* sim(SimFixture* fixture) { return reinterpret_cast<b2Fixture*>(fixture); }
inline SimBody* handle(b2Body* body) { return reinterpret_cast<SimBody*>(body); }
inline SimFixture* handle(b2Fixture* fixture) { return reinterpret_cast<SimFixture*>(fixture); }

}  // namespace engine
