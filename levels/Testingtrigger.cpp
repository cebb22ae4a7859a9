#include "levels/Testingtrigger.h"

#include "app/SoundsManager.h"
#include "levels/GameController.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

using namespace engine;

void Testingtrigger::awake() {
    canvasGroup.reset(get<CanvasGroup>());
    gameController.reset(GameController::current());
}

void Testingtrigger::start() {
    if (!gameController) gameController.reset(GameController::current());
}

void Testingtrigger::look(float alpha, bool blocks) {
    if (!canvasGroup) return;
    canvasGroup->alpha = alpha;
    canvasGroup->blocksRaycasts = blocks;
}

void Testingtrigger::onPointerDown(PointerEventData&) {
    if (isTriggered) return;
    SoundsManager::play(Sound::Pick);
    look(0.55f, false);
    node().setLocalScale(Vec3{1.1f, 1.1f, 1.1f});
    SiblingIndex = node().siblingIndex();
    node().setAsLastSibling();
    node().setLocalEulerAngles(Vec3{0, 0, 0});
}

void Testingtrigger::onBeginDrag(PointerEventData&) {
    if (!isTriggered) look(0.5f, false);
}

void Testingtrigger::onDrag(PointerEventData& eventData) {
    if (!isTriggered) node().setPosition(Vec3{eventData.position.x, eventData.position.y, 0});
}

void Testingtrigger::onEndDrag(PointerEventData&) {
    if (isTriggered) return;
    node().setSiblingIndex(SiblingIndex);
    look(0.75f, true);
}

void Testingtrigger::onPointerUp(PointerEventData&) {
    if (isTriggered) return;
    look(0.75f, true);
    node().setSiblingIndex(SiblingIndex);
    node().setLocalScale(Vec3::one());
}

void Testingtrigger::onTriggerEnter2D(Collider2D& other) {
    const std::string& side = other.node().name();
    if (isTriggered || (side != "Right" && side != "Left") || !gameController) return;
    isTriggered = true;
    SoundsManager::play(Sound::Drop);
    gameController->progress().place(node().name());
    engine::destroy(&node());
}

void Testingtrigger::describe(TypeBuilder<Testingtrigger>&) {}

ENGINE_REGISTER_COMPONENT(Testingtrigger)
