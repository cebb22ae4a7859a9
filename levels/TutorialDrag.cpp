/*
 * Plays both roles of the tutorial's drag and drop: with isDragable set the node is an item that
 * follows the finger, without it a place that takes the item of its own name. Items respond only
 * once the tutorial has raised isStart. A match is handled by the place, which freezes the item,
 * slides it home and raises the tutorial's count.
 */
#include "levels/TutorialDrag.h"

#include "app/SoundsManager.h"
#include "levels/ItemGrip.h"
#include "levels/PlimsyPuzzleTutorial.h"
#include "platform/tween/Tween.h"

using namespace engine;

void TutorialDrag::awake() { canvasGroup.reset(get<CanvasGroup>()); }

bool TutorialDrag::live() const { return isDragable && PlimsyPuzzleTutorial::isStart; }

void TutorialDrag::look(float alpha, bool blocks) {
    if (!canvasGroup) return;
    canvasGroup->alpha = alpha;
    canvasGroup->blocksRaycasts = blocks;
}

void TutorialDrag::onPointerDown(PointerEventData&) {
    if (!live()) return;
    SoundsManager::play(Sound::Pick);
    // With its raycasts off, the held item does not hide the place beneath it from the drop.
    look(0.75f, false);
    node().setLocalScale(Vec3{1.1f, 1.1f, 1.1f});
    node().setLocalEulerAngles(Vec3{0, 0, 0});
    node().setAsLastSibling();
    if (node().name() == "5" && PlimsyPuzzleTutorial::instance && PlimsyPuzzleTutorial::instance->Hand)
        PlimsyPuzzleTutorial::instance->Hand->setActive(false);
}

void TutorialDrag::onPointerUp(PointerEventData&) {
    if (!live()) return;
    look(1, true);
    node().setLocalScale(Vec3::one());
}

void TutorialDrag::onBeginDrag(PointerEventData&) {
    if (!live()) return;
    look(0.75f, false);
    node().setLocalEulerAngles(Vec3{0, 0, 0});
}

void TutorialDrag::onDrag(PointerEventData& eventData) {
    // Wholly inside the play area, as the level's own items are.
    if (live()) ItemGrip::centreUnder(node(), eventData.position);
}

void TutorialDrag::onEndDrag(PointerEventData&) {
    if (live()) look(1, true);
}

void TutorialDrag::onDrop(PointerEventData& eventData) {
    Node* item = eventData.pointerDrag.get();
    auto* drag = item ? item->get<TutorialDrag>() : nullptr;
    PlimsyPuzzleTutorial* tutorial = PlimsyPuzzleTutorial::instance;
    if (isDragable || !drag || !drag->isDragable || !PlimsyPuzzleTutorial::isStart || !tutorial) return;
    // On a mismatch nothing changes: the item lies where it was let go and can be dragged again.
    if (item->name() != node().name()) return;
    SoundsManager::play(Sound::Drop);
    // Makes live() false for the item, so it cannot be pulled away during the slide or counted
    // twice.
    drag->isDragable = false;
    Tween::move(item, node().position(), 0.5f).ease(Ease::Spring);
    // Goes through the setter because that reacts to the value: going from 2 to 3 ends the
    // tutorial.
    tutorial->SetObjs(tutorial->SetObjs() + 1);
}

// Set per node in the level data, this picks the role.
void TutorialDrag::describe(TypeBuilder<TutorialDrag>& t) { t.field("isDragable", &TutorialDrag::isDragable); }

ENGINE_REGISTER_COMPONENT(TutorialDrag)
