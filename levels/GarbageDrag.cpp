/*
 * Turns pointer events into carrying a throwable item: pressing lifts, fades and enlarges it,
 * dragging moves it through grip, and releasing puts it back in its group and restores its look.
 * Once thrown_ is set, playing() is false and the item ignores further input.
 */
#include "levels/GarbageDrag.h"

#include "app/SoundsManager.h"
#include "levels/GameController.h"

using namespace engine;

void GarbageDrag::awake() {
    canvasGroup.reset(get<CanvasGroup>());
    gameController.reset(GameController::current());
    grip.attach(node(), isrotaion);
}

void GarbageDrag::start() {
    if (!gameController) gameController.reset(GameController::current());
}

bool GarbageDrag::playing() const { return gameController && gameController->islvlPlaying && !thrown_; }

void GarbageDrag::lift() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0.75f;
    // While carried, the item must let the pointer through, or the bin beneath would not receive
    // the drop.
    canvasGroup->blocksRaycasts = false;
}

void GarbageDrag::solid() {
    // A drag can end after the bin has taken the item; without the thrown_ check it would catch
    // the pointer again.
    if (!canvasGroup || thrown_) return;
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
}

void GarbageDrag::thrown() {
    thrown_ = true;
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void GarbageDrag::onPointerDown(PointerEventData& eventData) {
    if (!playing()) return;
    SoundsManager::play(Sound::Pick);
    // Grabbed before lifting and scaling, so the recorded spot is the untouched one.
    grip.grab(eventData.position);
    grip.lift();
    lift();
    node().setLocalScale(Vec3{1.1f, 1.1f, 1.1f});
}

void GarbageDrag::onPointerUp(PointerEventData&) {
    // Back into its group before the drop is delivered (a bin then takes it in).
    grip.lower();
    if (!playing()) return;
    node().setLocalEulerAngles(grip.releaseAngle());
    solid();
    node().setLocalScale(Vec3::one());
}

void GarbageDrag::onBeginDrag(PointerEventData&) {
    if (playing()) lift();
}

void GarbageDrag::onDrag(PointerEventData& eventData) {
    if (playing()) grip.follow(eventData.position, gameController->playArea());
}

void GarbageDrag::onEndDrag(PointerEventData&) { solid(); }

void GarbageDrag::describe(TypeBuilder<GarbageDrag>& t) { t.field("isrotaion", &GarbageDrag::isrotaion); }

ENGINE_REGISTER_COMPONENT(GarbageDrag)
