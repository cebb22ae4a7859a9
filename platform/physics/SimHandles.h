#pragma once
// The simulation's own bodies and fixtures as the physics components hold them: opaque here, so no
// header outside platform/physics/box2d/ shows a Box2D type; box2d/Box2dHandles.h turns them back.
namespace engine {

struct SimBody;
struct SimFixture;
class SimWorld;

}  // namespace engine
