#include "levels/ItemDrag.h"

#include "app/SoundsManager.h"
#include "levels/ContainerDrop.h"
#include "levels/GameController.h"
#include "levels/ItemGrip.h"

using namespace engine;

void ItemDrag::awake() {
    gameController.reset(GameController::current());
    canvasGroup.reset(get<CanvasGroup>());
    grip.attach(node(), true);
}

void ItemDrag::start() {
    if (!gameController) gameController.reset(GameController::current());
}

float ItemDrag::distanceBetween(const Node& a, const Node& b) {
    Vec3 pa = a.position(), pb = b.position();
    return Vec2::distance(Vec2{pa.x, pa.y}, Vec2{pb.x, pb.y});
}

bool ItemDrag::playing() const { return gameController && gameController->islvlPlaying; }

void ItemDrag::onBeginDrag(PointerEventData& eventData) {
    if (!playing()) return;
    grip.grab(eventData.position);
    takenOutOf.reset(itemPlaced && node().parent() ? node().parent()->get<ContainerDrop>() : nullptr);
    SoundsManager::play(Sound::Pick);
    node().setLocalScale(Vec3{1.1f, 1.1f, 0});
    if (canvasGroup) {
        canvasGroup->alpha = 0.5f;
        canvasGroup->blocksRaycasts = false;
    }
    // A loose item is drawn above its whole level while held; one in a container stays in it (its
    // count depends on what it holds) until pulled out, when it lies last on the level, above all.
    if (!itemPlaced) grip.lift();
}

void ItemDrag::onDrag(PointerEventData& eventData) {
    if (!playing()) return;
    container.reset(node().parent());
    // Wholly inside the play area, so it can always be picked up again.
    ItemGrip::centreUnder(node(), eventData.position);
    Node* from = container.get();
    // The limit itself still holds the item: an offset of (99, 132) is exactly 165 and stays,
    // (100, 132) is about 165.6 and leaves.
    if (from && itemPlaced && distanceBetween(*from, node()) > 165) leave(*from);
}

void ItemDrag::leave(Node& from) {
    if (auto* target = from.get<ContainerDrop>()) {
        if (from.childCount() == 1) from.setName("Empty");
        target->childLeft();
    }
    if (Node* level = gameController->CurrentLevel.get()) node().setParent(level, true);
    node().setAsLastSibling();
    itemPlaced = false;
    if (auto* target = from.get<ContainerDrop>()) target->arrange();
}

void ItemDrag::refused() {
    ContainerDrop* from = takenOutOf.get();
    takenOutOf.reset();
    grip.goBack();
    if (from && !itemPlaced) from->takeBack(node(), *this);
}

void ItemDrag::onEndDrag(PointerEventData&) {
    takenOutOf.reset();
    // A drag that began before the level ended still puts the item down (into a container that
    // took it, or back where it was lifted from).
    grip.lower();
    node().setLocalScale(Vec3{1, 1, 0});
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
    // Let go inside its container (or back into it): it goes back into its place there.
    if (itemPlaced && node().parent())
        if (auto* box = node().parent()->get<ContainerDrop>()) box->arrange();
}

void ItemDrag::describe(TypeBuilder<ItemDrag>& t) { t.field("itemPlaced", &ItemDrag::itemPlaced); }

ENGINE_REGISTER_COMPONENT(ItemDrag)
