#pragma once
// A piece of a turning level: pressed on its collider, it turns around its centre with the finger,
// keeping the angle between its own right direction and the finger; let go within 2.5 degrees of
// upright it settles upright and locks, and counts for the level half a second later.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class RotatorGameController;
namespace engine { class Collider2D; }

class RotateTest : public engine::Component {
    ENGINE_COMPONENT(RotateTest)
public:
    // How far from upright a piece may be let go and still lock, in degrees.
    static constexpr float kLockTolerance = 2.5f;

    engine::Vec3 screenPos;
    float initalAngle = 0;
    float angle = 0;
    float finalAngle = 0;
    engine::Vec3 currentAngle;
    bool RotationSet = false;

    // Whether a piece let go at this angle (as computed, any number of turns) is upright.
    static bool isUpright(float degrees);

    void SetFrame();

    void awake() override;
    void update() override;
    static void describe(engine::TypeBuilder<RotateTest>& t);

private:
    bool underPointer(engine::Vec2 pointer) const;
    // The finger's direction from the piece's centre, in radians.
    float fingerAngle(engine::Vec2 pointer) const;
    void release();

    engine::Weak<engine::Collider2D> col;
    RotatorGameController* gameController = nullptr;
    bool pressed = false;    // the press that is held began on this piece
    bool following = false;  // the piece turns with the finger (which is on it)
};
