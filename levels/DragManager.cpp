#include "levels/DragManager.h"

#include "app/SoundsManager.h"
#include "levels/Dropitem.h"
#include "levels/GameController.h"
#include "levels/SequenceNumber.h"
#include "platform/ui/Image.h"

using namespace engine;

void DragManager::awake() {
    canvasGroup.reset(get<CanvasGroup>());
    gameController.reset(GameController::current());
    if (isTrancsperancy)
        if (auto* image = get<Image>()) image->alphaHitTestMinimumThreshold = 0.5f;
    SiblingIndex = node().siblingIndex();
    grip.attach(node(), isrotaion);
}

void DragManager::start() {
    // The level may be copied in before the scene's camera is registered; look again before play
    // (a level drawn outside the level scene has no controller and ignores the player).
    if (!gameController) gameController.reset(GameController::current());
}

bool DragManager::playing() const { return gameController && gameController->islvlPlaying; }

void DragManager::RemovingItem() { gameController->progress().unplace(node().name()); }

void DragManager::settledOn(Dropitem* settledPlace) { place.reset(settledPlace); }

bool DragManager::isSequence() const {
    return gameController && gameController->modelInfo && gameController->modelInfo->leveltype == LevelType::Sequence;
}

void DragManager::onPointerDown(PointerEventData& eventData) {
    if (!playing()) return;
    SoundsManager::play(Sound::Pick);

    LevelProgress& progress = gameController->progress();
    bool placed = progress.isPlaced(node().name());
    placedWhenPressed = false;
    dragged = false;
    if (isSequence()) {
        int n = SequenceNumber(node().name()).value_or(-1);
        int t = progress.nextInSequence();
        if (n == t - 1) {
            placedWhenPressed = placed;
            progress.setNextInSequence(n);
            RemovingItem();
        } else if (n < t - 1) {
            SeqPlaced = true;
        }
    } else {
        placedWhenPressed = placed;
        RemovingItem();
    }
    if (SeqPlaced) return;

    grip.grab(eventData.position);
    if (canvasGroup) {
        canvasGroup->alpha = 0.75f;
        canvasGroup->blocksRaycasts = false;
    }
    node().setLocalScale(Vec3{1.1f, 1.1f, 1.1f});
    node().setAsLastSibling();
    grip.lift();
    node().setLocalEulerAngles(grip.restAngle());
}

void DragManager::onDrag(PointerEventData& eventData) {
    if (SeqPlaced || !playing()) return;
    // Inside the play area (clear of the top bar and the screen's cut-outs): it can always be
    // picked up again.
    grip.follow(eventData.position, gameController->playArea());
}

void DragManager::returnToPlace() {
    if (!place || !gameController) return;
    int n = SequenceNumber(node().name()).value_or(-1);
    place->CollectingObj(&node());
    if (isSequence()) gameController->progress().setNextInSequence(n + 1);
}

void DragManager::showMarker(bool show) {
    if (SeqPlaced || !playing()) return;
    Node* reference = gameController->LevelReference.get();
    Node* group = grip.group();
    if (!reference || !group) return;
    Node* markers = reference->find(group->name());
    if (!markers) return;
    for (auto& marker : markers->children())
        if (marker->name() == node().name()) {
            marker->setActive(show);
            return;
        }
}

void DragManager::onBeginDrag(PointerEventData&) {
    dragged = true;
    showMarker(true);
}

void DragManager::onEndDrag(PointerEventData&) {
    dragged = false;
    placedWhenPressed = false;
    showMarker(false);
}

void DragManager::onPointerUp(PointerEventData&) {
    // Back into its group before the drop is delivered: a place settles it by its group order.
    grip.lower();
    if (!playing() || SeqPlaced) return;
    node().setLocalEulerAngles(grip.releaseAngle());
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
    node().setLocalScale(Vec3::one());
    SeqPlaced = false;
    // Pressed and let go without a drag: it never left its place.
    if (placedWhenPressed && !dragged) returnToPlace();
    // After a drag it is known until the drag ends whether it came from its place (a refusing
    // place sends it back there).
    if (!dragged) placedWhenPressed = false;
}

void DragManager::refused() {
    if (placedWhenPressed) returnToPlace();
    else grip.goBack();
    placedWhenPressed = false;
}

void DragManager::describe(TypeBuilder<DragManager>& t) {
    t.field("SiblingIndex", &DragManager::SiblingIndex);
    t.field("isrotaion", &DragManager::isrotaion);
    t.field("isTrancsperancy", &DragManager::isTrancsperancy);
}

ENGINE_REGISTER_COMPONENT(DragManager)
