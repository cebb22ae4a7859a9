/*
 * Works in two phases: Raycasting only records the cell under the piece and whether the angles
 * match, and can be repeated freely during a drag, while FillShapes changes the board. ShapesDrag
 * calls FillShapes only after all pieces of the shape have passed, so a shape is placed whole or
 * not at all.
 */
#include "minigames/hexagon/RaycastingAndPlacing.h"

#include <cmath>

#include "app/TransitionEffect.h"
#include "minigames/hexagon/DeleteShapes.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

// Angles read back from transforms drift a little: closer than this counts as the same.
constexpr float kTolerance = 0.5f;

bool near(float a, float b) { return std::fabs(deltaDegrees(a, b)) <= kTolerance; }

}  // namespace

void RaycastingAndPlacing::awake() { deleteShapes.reset(DeleteShapes::instance); }

float RaycastingAndPlacing::MapingFunction(float a) {
    a = wrapDegrees(a);
    // A piece read back as 299.7 is within the tolerance of 300 and gives 180; one at 120.3 gives
    // 0.
    if (near(a, 300) || near(a, 60)) return 180;
    if (near(a, 240) || near(a, 120)) return 0;
    return a;
}

void RaycastingAndPlacing::Raycasting() {
    // The last result is cleared first, so each early return below means no fit.
    targetObj.reset();
    isPlaced = false;
    Physics2D* physics = Physics2D::current();
    if (!physics) return;
    Vec3 p = node().position();
    Collider2D* hit = physics->overlapPoint({p.x, p.y});
    // Cells already filled are refused by their tag, and every cell is refused while the game is
    // not running.
    if (!hit || !TransitionEffect::IsGameStart || !hit->node().compareTag("uncolored")) return;
    targetObj.reset(&hit->node());
    shapeAngle = MapingFunction(node().eulerAngles().z);
    targetAngle = wrapDegrees(hit->node().eulerAngles().z);
    // The short way round: 359.8 is as close to 0 as 0.2 is.
    absolute = std::fabs(deltaDegrees(shapeAngle, targetAngle));
    isPlaced = absolute <= kTolerance;
}

void RaycastingAndPlacing::FillShapes() {
    Node* cell = targetObj.get();
    if (!cell) {
        Log::error("RaycastingAndPlacing: " + node().path() + " has no cell to fill");
        return;
    }
    auto* cellImage = cell->get<Image>();
    auto* pieceImage = get<Image>();
    if (cellImage && pieceImage) {
        cellImage->sprite = pieceImage->sprite;
        cellImage->color = pieceImage->color;
    }
    // Retagged at once, so the cell accepts no second piece and the hammer can offer it.
    cell->setTag("colored");
    Tween::punchScale(cell, Vec3{0.15f, 0.15f, 0}, 0.3f);
    if (DeleteShapes* controller = deleteShapes.get()) {
        // The piece that fills the last cell runs OnComplete from inside this call.
        controller->setImageFilled(controller->ImageFilled() + 1);
        controller->ActivateHammerButton();
    }
}

void RaycastingAndPlacing::describe(TypeBuilder<RaycastingAndPlacing>& t) {
    t.field("isPlaced", &RaycastingAndPlacing::isPlaced);
    t.op("Raycasting", &RaycastingAndPlacing::Raycasting);
    t.op("FillShapes", &RaycastingAndPlacing::FillShapes);
}

ENGINE_REGISTER_COMPONENT(RaycastingAndPlacing)
