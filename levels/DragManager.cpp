#include "levels/DragManager.h"

#include <algorithm>

#include "app/SoundsManager.h"
#include "levels/GameController.h"
#include "levels/SequenceNumber.h"
#include "platform/core/Log.h"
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

void DragManager::onPointerDown(PointerEventData& eventData) {
    if (!playing()) return;
    if (SoundsManager::controller) SoundsManager::controller->PickSound();
    pointerOffset = objectRect->inverseTransformPoint(eventData.position);

    GameController& gc = *gameController;
    if (gc.modelInfo && gc.modelInfo->leveltype == LevelType::Sequence) {
        int n = SequenceNumber(node().name()).value_or(-1);
        int t = gc.sequenceTack;
        if (n == t - 1) {
            gc.sequenceTack = n;
            RemovingItem();
        } else if (n < t - 1) {
            SeqPlaced = true;
        }
    } else {
        RemovingItem();
    }
    if (SeqPlaced) return;

    if (canvasGroup) {
        canvasGroup->alpha = 0.75f;
        canvasGroup->blocksRaycasts = false;
    }
    node().setLocalScale(Vec3{1.1f, 1.1f, 1.1f});
    node().setAsLastSibling();
    node().setLocalEulerAngles(Default_angle);
}

void DragManager::onDrag(PointerEventData& eventData) {
    if (SeqPlaced || !playing() || !canvasRect) return;
    Vec2 p = canvasRect->inverseTransformPoint(eventData.position);
    Vec2 canvas = canvasRect->size();
    Vec2 item = objectRect->size();
    float x = std::clamp(p.x - pointerOffset.x, (item.x - canvas.x) / 2, (canvas.x - item.x) / 2);
    float y = std::clamp(p.y - pointerOffset.y, (item.y - canvas.y) / 2, (canvas.y - item.y) / 2);
    node().setAnchoredPosition(Vec2{x, y});
}

void DragManager::showMarker(bool show) {
    if (SeqPlaced || !playing()) return;
    Node* reference = gameController->LevelReference.get();
    Node* group = node().parent();
    if (!reference || !group) return;
    Node* markers = reference->child(size_t(group->siblingIndex()));
    if (!markers) return;
    for (auto& marker : markers->children())
        if (marker->name() == node().name()) {
            marker->setActive(show);
            return;
        }
}

void DragManager::onBeginDrag(PointerEventData&) { showMarker(true); }

void DragManager::onEndDrag(PointerEventData&) { showMarker(false); }

void DragManager::onPointerUp(PointerEventData&) {
    if (!playing() || SeqPlaced) return;
    z = -z;
    node().setLocalEulerAngles(Default_angle + Vec3{0, 0, 10.0f * float(z)});
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
    node().setLocalScale(Vec3::one());
    SeqPlaced = false;
}

void DragManager::describe(TypeBuilder<DragManager>& t) {
    t.field("SiblingIndex", &DragManager::SiblingIndex);
    t.field("isrotaion", &DragManager::isrotaion);
    t.field("isTrancsperancy", &DragManager::isTrancsperancy);
}

ENGINE_REGISTER_COMPONENT(DragManager)
