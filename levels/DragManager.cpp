#include "levels/DragManager.h"

#include <algorithm>

#include "app/SoundsManager.h"
#include "levels/Dropitem.h"
#include "levels/GameController.h"
#include "levels/ItemGrip.h"
#include "levels/SequenceNumber.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace engine;

void DragManager::awake() {
    if (Canvas* canvas = Canvas::of(node())) canvasRect.reset(&canvas->node());
    objectRect.reset(&node());
    canvasGroup.reset(get<CanvasGroup>());
    gameController.reset(GameController::current());
    if (isTrancsperancy)
        if (auto* image = get<Image>()) image->alphaHitTestMinimumThreshold = 0.5f;
    SiblingIndex = node().siblingIndex();
    Default_angle = isrotaion ? Vec3{0, 0, 0} : node().localEulerAngles();
}

void DragManager::start() {
    // The level may be copied in before the scene's camera is registered; look again before play
    // (a level drawn outside the level scene has no controller and ignores the player).
    if (!gameController) gameController.reset(GameController::current());
}

bool DragManager::playing() const { return gameController && gameController->islvlPlaying; }

void DragManager::RemovingItem() {
    auto& taken = gameController->Taken;
    auto it = std::find(taken.begin(), taken.end(), node().name());
    if (it != taken.end()) taken.erase(it);
}

void DragManager::settledOn(Dropitem* settledPlace) { place.reset(settledPlace); }

bool DragManager::isSequence() const {
    return gameController && gameController->modelInfo && gameController->modelInfo->leveltype == LevelType::Sequence;
}

void DragManager::onPointerDown(PointerEventData& eventData) {
    if (!playing()) return;
    SoundsManager::play(Sound::Pick);
    pointerOffset = objectRect->inverseTransformPoint(eventData.position);

    GameController& gc = *gameController;
    auto& taken = gc.Taken;
    bool placed = std::find(taken.begin(), taken.end(), node().name()) != taken.end();
    placedWhenPressed = false;
    dragged = false;
    if (isSequence()) {
        int n = SequenceNumber(node().name()).value_or(-1);
        int t = gc.sequenceTack;
        if (n == t - 1) {
            placedWhenPressed = placed;
            gc.sequenceTack = n;
            RemovingItem();
        } else if (n < t - 1) {
            SeqPlaced = true;
        }
    } else {
        placedWhenPressed = placed;
        RemovingItem();
    }
    if (SeqPlaced) return;

    // A settle (or pop-in) still running would pull the item out from under the finger.
    Tween::cancelAll(&node());
    if (canvasGroup) {
        canvasGroup->alpha = 0.75f;
        canvasGroup->blocksRaycasts = false;
    }
    node().setLocalScale(Vec3{1.1f, 1.1f, 1.1f});
    node().setAsLastSibling();
    raise();
    node().setLocalEulerAngles(Default_angle);
}

void DragManager::onDrag(PointerEventData& eventData) {
    if (SeqPlaced || !playing() || !canvasRect) return;
    // The grip point stays under the finger; the whole item stays inside the play area (clear of
    // the top bar and of the screen's cut-outs), so it can always be picked up again.
    ItemGrip::placeInside(*canvasRect, node(), canvasRect->inverseTransformPoint(eventData.position) - pointerOffset,
                          gameController->playArea());
}

Node* DragManager::group() const { return homeGroup ? homeGroup.get() : node().parent(); }

void DragManager::raise() {
    Node* home = node().parent();
    ModelInfo* level = home ? home->getInParent<ModelInfo>() : nullptr;
    if (!level || &level->node() == home) return;
    homeGroup.reset(home);
    node().setParent(&level->node(), true);
    node().setAsLastSibling();
}

void DragManager::lower() {
    Node* home = homeGroup.get();
    if (!home) return;
    homeGroup.reset();
    node().setParent(home, true);
    node().setAsLastSibling();
}

void DragManager::returnToPlace() {
    if (!place || !gameController) return;
    GameController& gc = *gameController;
    int n = SequenceNumber(node().name()).value_or(-1);
    place->CollectingObj(&node());
    if (isSequence()) gc.sequenceTack = n + 1;
}

void DragManager::showMarker(bool show) {
    if (SeqPlaced || !playing()) return;
    Node* reference = gameController->LevelReference.get();
    Node* group = this->group();
    if (!reference || !group) return;
    Node* markers = reference->child(size_t(group->siblingIndex()));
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
    showMarker(false);
}

void DragManager::onPointerUp(PointerEventData&) {
    // Back into its group before the drop is delivered: a place settles it by its group order.
    lower();
    if (!playing() || SeqPlaced) return;
    z = -z;
    node().setLocalEulerAngles(Default_angle + Vec3{0, 0, 10.0f * float(z)});
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
    node().setLocalScale(Vec3::one());
    SeqPlaced = false;
    // Pressed and let go without a drag: it never left its place.
    if (placedWhenPressed && !dragged) returnToPlace();
    placedWhenPressed = false;
}

void DragManager::describe(TypeBuilder<DragManager>& t) {
    t.field("SiblingIndex", &DragManager::SiblingIndex);
    t.field("isrotaion", &DragManager::isrotaion);
    t.field("isTrancsperancy", &DragManager::isTrancsperancy);
}

ENGINE_REGISTER_COMPONENT(DragManager)
