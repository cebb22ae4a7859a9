#include "levels/rotation/RotateTest.h"

#include <cmath>

#include "app/SoundsManager.h"
#include "levels/rotation/RotatorGameController.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

using namespace engine;

namespace {

constexpr float kRadToDeg = 57.29578f;

}  // namespace

bool RotateTest::isUpright(float degrees) {
    // However the finger went round, a piece that looks upright is upright: 359.9 and -0.0001 lock too.
    return std::fabs(deltaDegrees(0, degrees)) <= kLockTolerance;
}

void RotateTest::awake() {
    col.reset(node().get<Collider2D>());
}

// Pieces under a canvas live in canvas pixels, where the pointer is already; others go through the camera.
static Vec2 toScreen(const Node& node, Vec2 world) {
    if (Canvas::of(node)) return world;
    Camera* camera = Camera::main();
    return camera ? camera->worldToScreenPoint(world) : world;
}

static Vec2 toWorld(const Node& node, Vec2 screen) {
    if (Canvas::of(node)) return screen;
    Camera* camera = Camera::main();
    return camera ? camera->screenToWorldPoint(screen) : screen;
}

float RotateTest::fingerAngle(Vec2 pointer) const {
    return std::atan2(pointer.y - screenPos.y, pointer.x - screenPos.x);
}

bool RotateTest::underPointer(Vec2 pointer) const {
    Physics2D* physics = Physics2D::current();
    return col && physics && physics->overlapPoint(toWorld(node(), pointer)) == col.get();
}

void RotateTest::update() {
    if (RotationSet) return;
    const Input& in = engine::input();
    const Vec2 pointer = in.pointerPosition();
    const bool onPiece = (in.pointerWentDown() || pressed) && underPointer(pointer);

    // The grip is taken when the press begins on the piece, and again when the finger comes back onto
    // it after sliding off, so the piece never jumps to catch up with the finger.
    if (in.pointerWentDown() && onPiece) pressed = true;
    if (pressed && in.pointerHeld() && onPiece) {
        if (!following) {
            following = true;
            screenPos = toScreen(node(), node().position().xy());
            const Vec2 right = node().localToWorld().applyVector({1, 0});
            initalAngle = (std::atan2(right.y, right.x) - fingerAngle(pointer)) * kRadToDeg;
        }
        angle = fingerAngle(pointer) * kRadToDeg;
        finalAngle = angle + initalAngle;
        currentAngle = {0, 0, finalAngle};
        node().setEulerAngles(currentAngle);
    } else {
        following = false;
    }
    if (pressed && in.pointerWentUp()) release();
}

void RotateTest::release() {
    pressed = false;
    following = false;
    if (RotationSet || !isUpright(finalAngle)) return;
    RotationSet = true;
    // Settle the last degrees the short way round, then the little pop of a piece falling into place.
    node().setEulerAngles({0, 0, deltaDegrees(0, finalAngle)});
    Tween::rotate(&node(), Vec3::zero(), 0.2f).ease(Ease::OutCubic).owner(this);
    Tween::punchScale(&node(), Vec3::one() * 0.1f, 1).owner(this);
    SoundsManager::play(Sound::Drop);
    invoke("SetFrame", 0.5f, [this] { SetFrame(); });
}

void RotateTest::SetFrame() {
    // Looked up when first needed: pieces are made while the controller itself is starting.
    if (!gameController) gameController = RotatorGameController::find();
    if (gameController) gameController->FrameSet(gameController->FrameSet() + 1);
}

void RotateTest::describe(TypeBuilder<RotateTest>& t) {
    t.field("initalAngle", &RotateTest::initalAngle);
    t.field("finalAngle", &RotateTest::finalAngle);
    t.field("RotationSet", &RotateTest::RotationSet);
}

ENGINE_REGISTER_COMPONENT(RotateTest)
