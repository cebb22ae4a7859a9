/*
 * Holds the carrying logic that draggable items share. attach comes first, since the other member
 * methods do nothing useful without objectRect; grab then records where the carry began, lift
 * moves the item to the level's root so that it draws on top, and lower returns it. follow and
 * centreUnder both end in placeInside, which keeps the item within the play area.
 */
#include "levels/ItemGrip.h"

#include <algorithm>

#include "levels/GameController.h"
#include "levels/ItemShake.h"
#include "levels/ModelInfo.h"
#include "platform/core/Node.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

using namespace engine;

namespace {

// The middle of the range when the item is wider than the range.
float clampInto(float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2; }

}  // namespace

void ItemGrip::attach(Node& item, bool upright) {
    if (Canvas* canvas = Canvas::of(item)) canvasRect.reset(&canvas->node());
    objectRect.reset(&item);
    Default_angle = upright ? Vec3{0, 0, 0} : item.localEulerAngles();
}

void ItemGrip::grab(Vec2 pointer) {
    Node* item = objectRect.get();
    if (!item) return;
    pointerOffset = item->inverseTransformPoint(pointer);
    pickedAt = item->position();
    // A settle or shake still running would pull the item out from under the finger.
    Tween::cancelAll(item);
}

void ItemGrip::lift() {
    Node* item = objectRect.get();
    if (!item) return;
    Node* home = item->parent();
    ModelInfo* level = home ? home->getInParent<ModelInfo>() : nullptr;
    if (!level) return;
    // Already loose on the level itself: last of it is above all of it.
    if (&level->node() == home) {
        item->setAsLastSibling();
        return;
    }
    // Remembered so that lower can undo the move, and group can still name the item's real home
    // while it is lifted.
    homeGroup.reset(home);
    liftedTo.reset(&level->node());
    item->setParent(&level->node(), true);
    item->setAsLastSibling();
}

// pickedAt is a world position, so the way back is right whatever the parent is by now.
void ItemGrip::goBack() {
    Node* item = objectRect.get();
    if (!item) return;
    ShakeItem(*item);
    Tween::move(item, pickedAt, 0.35f).ease(Ease::OutCubic);
}

void ItemGrip::lower() {
    Node* item = objectRect.get();
    Node* home = homeGroup.get();
    // If something else, such as a container, has taken the item meanwhile, its new parent stands
    // and only the memory of the lift is cleared.
    bool stillLifted = item && home && item->parent() == liftedTo.get();
    homeGroup.reset();
    liftedTo.reset();
    if (!stillLifted) return;
    item->setParent(home, true);
    item->setAsLastSibling();
}

Node* ItemGrip::group() const {
    if (homeGroup) return homeGroup.get();
    return objectRect ? objectRect->parent() : nullptr;
}

void ItemGrip::follow(Vec2 pointer, Rect playArea) {
    if (!canvasRect || !objectRect) return;
    placeInside(*canvasRect, *objectRect, canvasRect->inverseTransformPoint(pointer) - pointerOffset, playArea);
}

void ItemGrip::placeInside(const Node& canvas, Node& item, Vec2 at, Rect playArea) {
    Vec2 lo = canvas.inverseTransformPoint(playArea.min());
    Vec2 hi = canvas.inverseTransformPoint(playArea.max());
    // The limits shrink by half the item's size because the position is its centre: in a range of
    // 0 to 1000 an item 200 wide stays between 100 and 900.
    Vec2 half = item.size() * 0.5f;
    Vec2 world = canvas.transformPoint(
        Vec2{clampInto(at.x, lo.x + half.x, hi.x - half.x), clampInto(at.y, lo.y + half.y, hi.y - half.y)});
    item.setPosition(Vec3{world.x, world.y, item.position().z});
}

// Puts the item's centre at the pointer, with no grab offset. Without a canvas or controller there
// is no area to keep to, so it goes exactly there.
void ItemGrip::centreUnder(Node& item, Vec2 pointer) {
    Canvas* canvas = Canvas::of(item);
    GameController* level = GameController::current();
    if (!canvas || !level) {
        item.setPosition(Vec3{pointer.x, pointer.y, 0});
        return;
    }
    placeInside(canvas->node(), item, canvas->node().inverseTransformPoint(pointer), level->playArea());
}

Vec3 ItemGrip::releaseAngle() {
    // The sign flips on every call, so successive releases tilt the item 10 degrees to alternate
    // sides of its default angle.
    z = -z;
    return Default_angle + Vec3{0, 0, 10.0f * float(z)};
}
