/*
 * Lets the player carry an item until its collider meets a node named "Left" or "Right", which
 * places it by name and destroys it. Pointer down gives it the held look and lifts it; drag end
 * and pointer up both lower it again. Once isTriggered is set on contact, the pointer handlers do
 * nothing more.
 */
#include "levels/Testingtrigger.h"

#include "app/SoundsManager.h"
#include "levels/GameController.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

using namespace engine;

void Testingtrigger::awake() {
    canvasGroup.reset(get<CanvasGroup>());
    gameController.reset(GameController::current());
    grip.attach(node(), true);
}

void Testingtrigger::start() {
    // A second try, for when no controller was current at awake().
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
    // Drawn above its whole level while held: a crumb never vanishes under the cup.
    grip.lift();
    node().setLocalEulerAngles(Vec3{0, 0, 0});
}

void Testingtrigger::onBeginDrag(PointerEventData&) {
    if (!isTriggered) look(0.5f, false);
}

void Testingtrigger::onDrag(PointerEventData& eventData) {
    // Wholly inside the play area, so it can always be taken again (never left under the top bar).
    if (!isTriggered) ItemGrip::centreUnder(node(), eventData.position);
}

void Testingtrigger::onEndDrag(PointerEventData&) {
    if (isTriggered) return;
    grip.lower();
    look(0.75f, true);
}

// Repeats the lowering of onEndDrag() so that a press without a drag is undone too. The scale is
// reset only here.
void Testingtrigger::onPointerUp(PointerEventData&) {
    if (isTriggered) return;
    look(0.75f, true);
    grip.lower();
    node().setLocalScale(Vec3::one());
}

void Testingtrigger::onTriggerEnter2D(Collider2D& other) {
    const std::string& side = other.node().name();
    // The flag makes an item that touches both markers count once.
    if (isTriggered || (side != "Right" && side != "Left") || !gameController) return;
    // Set before place(), which may run the level's completion callback at once.
    isTriggered = true;
    SoundsManager::play(Sound::Drop);
    gameController->progress().place(node().name());
    // Comes last because place() still reads the node's name.
    engine::destroy(&node());
}

void Testingtrigger::describe(TypeBuilder<Testingtrigger>&) {}

ENGINE_REGISTER_COMPONENT(Testingtrigger)
