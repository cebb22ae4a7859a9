#pragma once
// Stands the container's side walls at the screen's edges and its floor 210 screen pixels above
// the bottom, on every screen, and tells the controller where the walls are for aiming.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class WallPlacer : public engine::Component {
    ENGINE_COMPONENT(WallPlacer)
public:
    static constexpr float kFloorPixels = 210;

    engine::Weak<engine::Node> Left, righ, bottom, top;  // top is not moved
    engine::Vec3 bottomLeft, topRight;

    void start() override;
    static void describe(engine::TypeBuilder<WallPlacer>& t);
};
