/*
 * Decides whether a dropped item belongs on this place, then settles and counts it or sends it
 * back. Outside a sequence a matching name that is not yet placed is enough; in a sequence the
 * item's number must also be the next one due. DragManager uncounts an item when it is lifted, and
 * calls CollectingObj itself to put back one that was tapped or refused.
 */
#include "levels/Dropitem.h"

#include "app/SoundsManager.h"
#include "levels/DragManager.h"
#include "levels/GameController.h"
#include "levels/SequenceNumber.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace engine;

void Dropitem::awake() {
    gameController.reset(GameController::current());
    if (isTrancsperancy)
        if (auto* image = get<Image>()) image->alphaHitTestMinimumThreshold = 0.5f;
}

void Dropitem::start() {
    if (!gameController) gameController.reset(GameController::current());
}

void Dropitem::onDrop(PointerEventData& eventData) {
    Node* item = eventData.pointerDrag.get();
    if (!item || !gameController || !gameController->islvlPlaying) return;
    // Only items settle on places; anything else dragged over one is ignored.
    auto* drag = item->get<DragManager>();
    if (!drag) return;
    LevelProgress& progress = gameController->progress();
    const std::string& name = item->name();
    bool taken = progress.isPlaced(name);

    // Refused visibly: it shakes and goes back, never lying on a place as if it were placed.
    if (!gameController->modelInfo || gameController->modelInfo->leveltype != LevelType::Sequence) {
        if (name == node().name() && !taken) CollectingObj(item);
        else drag->refused();
        return;
    }
    sequence = SequenceNumber(name).value_or(-1);
    if (name != node().name() || sequence != progress.nextInSequence()) {
        drag->refused();
        return;
    }
    if (!taken) CollectingObj(item);
    // Lifting item 2 while 3 is due sets the next number to 2; dropping it here makes it 3 again.
    progress.setNextInSequence(progress.nextInSequence() + 1);
}

// Leaves the sequence number alone: onDrop and DragManager::returnToPlace each set it after this
// call.
void Dropitem::CollectingObj(Node* CurObj) {
    SoundsManager::play(Sound::Drop);
    if (auto* drag = CurObj->get<DragManager>()) {
        // Picking the item up made it the last sibling; this restores the index it had in awake.
        CurObj->setSiblingIndex(drag->SiblingIndex);
        drag->settledOn(this);
    }
    CurObj->setEulerAngles(node().eulerAngles());
    if (auto* group = CurObj->get<CanvasGroup>()) group->alpha = 1;
    Tween::move(CurObj, node().position(), 0.5f).ease(Ease::Spring);
    gameController->progress().place(CurObj->name());
}

void Dropitem::describe(TypeBuilder<Dropitem>& t) { t.field("isTrancsperancy", &Dropitem::isTrancsperancy); }

ENGINE_REGISTER_COMPONENT(Dropitem)
