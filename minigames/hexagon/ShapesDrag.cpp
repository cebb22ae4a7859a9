/*
 * Carries a tray shape through one drag and turns it on a tap. BeginDrag() notes the way back,
 * Drag() follows the pointer and lights the cells a drop would fill, and EndDrag() either fills
 * those cells and asks for a replacement or flies the shape back. Preview and drop use the same
 * search, FitSearch::moveToNearestFit(), so what lights up is what gets filled.
 * DeleteShapes::isSelectable holds off moving and turning while a tool is armed.
 */
#include "minigames/hexagon/ShapesDrag.h"

#include <charconv>

#include "app/SoundsManager.h"
#include "minigames/hexagon/DeleteShapes.h"
#include "minigames/hexagon/FitPreview.h"
#include "minigames/hexagon/FitSearch.h"
#include "minigames/hexagon/Instantiation.h"
#include "minigames/hexagon/RaycastingAndPlacing.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

using namespace engine;

namespace {

// Must match the tray scale in Instantiation.cpp, or a refused shape would return at another size
// than a fresh one.
constexpr Vec3 kTrayScale{0.5f, 0.5f, 0.5f};
constexpr float kFlyBackSeconds = 0.3f;
constexpr float kHeldAlpha = 0.8f;

}  // namespace

// Looks at direct children only, in child order; the fit search measures distances from the first
// one.
std::vector<RaycastingAndPlacing*> ShapesDrag::pieces() const {
    std::vector<RaycastingAndPlacing*> out;
    for (auto& child : node().children())
        if (auto* piece = child->get<RaycastingAndPlacing>()) out.push_back(piece);
    return out;
}

int ShapesDrag::rotationStep() const {
    const std::string& tag = node().tag();
    int step = 0;
    auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), step);
    // The whole tag must be a number: "60" gives 60, while "60x" or an empty tag gives 0, which
    // makes a tap turn nothing.
    if (error != std::errc() || end != tag.data() + tag.size()) {
        Log::error("ShapesDrag: the tag \"" + tag + "\" of " + node().path() + " is not a turn in whole degrees");
        return 0;
    }
    return step;
}

void ShapesDrag::BeginDrag() {
    // A shape still sliding or flying into its slot is taken from the slot itself.
    Tween::cancelAll(&node());
    if (instantiation) instantiation->settle(node());
    isDragging = true;
    isInHand = true;
    // Taken after settle(), so a refused shape flies back to its slot and not to some point of an
    // interrupted slide.
    tempPos = node().position();
    SoundsManager::play(Sound::Pick);
    if (DeleteShapes::isSelectable) {
        node().setLocalScale(Vec3{1, 1, 0});
        // Held, it lets the cells it would fill shine through.
        if (auto* group = get<CanvasGroup>()) group->alpha = kHeldAlpha;
    }
}

void ShapesDrag::Drag() {
    if (!DeleteShapes::isSelectable) return;
    Vec2 pointer = input().pointerPosition();
    node().setPosition(Vec3{pointer.x, pointer.y, tempPos.z});
    previewFit();
}

void ShapesDrag::previewFit() {
    DeleteShapes* controller = DeleteShapes::instance;
    if (!controller || !controller->fitPreview) return;
    // The cells a drop here would fill: the nearest fit, the shape itself staying under the finger.
    const Vec3 held = node().position();
    std::vector<Node*> cells;
    if (FitSearch::moveToNearestFit(node(), controller->targetObjects))
        for (auto* piece : pieces()) {
            // The search leaves each piece with the result of the last spot it tried, not the best
            // one, so the cells are looked up again here.
            piece->Raycasting();
            cells.push_back(piece->targetObj.get());
        }
    node().setPosition(held);
    if (cells.empty()) controller->fitPreview->clear();
    else controller->fitPreview->show(cells);
}

void ShapesDrag::EndDrag() {
    SoundsManager::play(Sound::Drop);
    isDragging = false;
    if (auto* group = get<CanvasGroup>()) group->alpha = 1;
    DeleteShapes* controller = DeleteShapes::instance;
    if (controller && controller->fitPreview) controller->fitPreview->clear();

    auto all = pieces();
    // A drop a little off lands at the nearest spot it fits.
    if (controller && !all.empty()) FitSearch::moveToNearestFit(node(), controller->targetObjects);
    for (auto* piece : all) {
        piece->Raycasting();
        if (!piece->isPlaced) {
            isInHand = false;
            break;
        }
    }
    // With no pieces the loop above never clears isInHand, so the empty case needs its own test.
    if (!isInHand || all.empty()) {
        isInHand = false;
        flyBack();
        return;
    }
    // Filling starts only after every piece has passed, so a refused drop leaves no cell half
    // done.
    for (auto* piece : all) piece->FillShapes();
    if (controller) controller->playEffect(controller->placeSound);
    // Destroyed before the replacement is made, so the new shape does not count this one when it
    // takes its slot. The stuck check comes last because it has to see the new shape too.
    destroy(&node());
    if (instantiation) instantiation->ShapesInstantiation();
    if (controller) {
        controller->tutorialStep(1);
        controller->dealIfStuck();
    }
}

void ShapesDrag::flyBack() {
    // Only a shape that was carried away sounds refused.
    if (DeleteShapes* controller = DeleteShapes::instance;
        controller && Vec3::distance(node().position(), tempPos) > 1)
        controller->playEffect(controller->refuseSound);
    // Both tweens last equally long, and the tray leaves a tweening shape alone until they end.
    Tween::move(&node(), tempPos, kFlyBackSeconds).ease(Ease::OutCubic);
    Tween::scale(&node(), kTrayScale, kFlyBackSeconds).ease(Ease::OutCubic);
}

void ShapesDrag::OnClickRotation() {
    // The release at the end of a drag is no tap: it makes no click either.
    if (isDragging) return;
    SoundsManager::play(Sound::Click);
    if (DeleteShapes::isSelectable) {
        Vec3 e = node().localEulerAngles();
        e.z = wrapDegrees(e.z + float(rotationStep()));
        node().setLocalEulerAngles(e);
        if (DeleteShapes* controller = DeleteShapes::instance) controller->playEffect(controller->turnSound);
    }
    if (DeleteShapes* controller = DeleteShapes::instance) controller->tutorialStep(2);
}

void ShapesDrag::describe(TypeBuilder<ShapesDrag>& t) {
    t.field("instantiation", &ShapesDrag::instantiation);
    t.op("BeginDrag", &ShapesDrag::BeginDrag);
    t.op("Drag", &ShapesDrag::Drag);
    t.op("EndDrag", &ShapesDrag::EndDrag);
    t.op("OnClickRotation", &ShapesDrag::OnClickRotation);
}

ENGINE_REGISTER_COMPONENT(ShapesDrag)
