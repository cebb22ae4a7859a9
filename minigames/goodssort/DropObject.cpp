#include "minigames/goodssort/DropObject.h"

#include "app/SoundsManager.h"
#include "app/TransitionEffect.h"
#include "minigames/goodssort/DragObject.h"
#include "minigames/goodssort/GoodsSort.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/HorizontalLayoutGroup.h"

using namespace engine;

namespace {

void dropSound() {
    SoundsManager::play(Sound::Drop);
}

// How long a dropped item glides onto its place; one dropped on a taken place glides slower to the
// free place it goes to, and bobs there, so the eye follows it.
constexpr float kSettleSeconds = 0.12f;
constexpr float kRelocateSeconds = 0.3f;

}  // namespace

void DropObject::start() {
    goodsSort.reset(GoodsSort::current());
    childs = {Vec3{73, -139.15f, 0}, Vec3{167, -139.15f, 0}, Vec3{261, -139.15f, 0}};
}

int DropObject::aimedPlace(float localX) {
    if (localX < kPlaceWidth) return 0;
    if (localX < 2 * kPlaceWidth) return 1;
    // Past the last place (the shelf's right edge, or a finger a little beyond it) is still the
    // last place: an item must never rest on a shelf off its places.
    return 2;
}

int DropObject::firstFreePlace() const {
    for (int i = 0; i < kPlaces; ++i)
        if (!checkSlots[size_t(i)]) return i;
    return -1;
}

bool DropObject::covered() const {
    const GoodsSort* game = goodsSort.get();
    return opensAfter > 0 && (!game || game->SetSlotinfo() < opensAfter);
}

int DropObject::placeForDropAt(Vec2 worldPoint) const {
    if (isFull() || covered()) return -1;
    int aimed = aimedPlace(node().inverseTransformPoint(worldPoint).x);
    return checkSlots[size_t(aimed)] ? firstFreePlace() : aimed;
}

void DropObject::onDrop(PointerEventData& eventData) {
    // Once play has stopped (a panel, the time-out, the win) the item's drag end puts it back.
    if (!TransitionEffect::IsGameStart) return;
    Node* item = eventData.pointerDrag.get();
    DragObject* drag = item ? item->get<DragObject>() : nullptr;
    if (!drag || !drag->isDragging()) return;
    drag->markDropHandled();
    if (isFull() || covered()) {
        drag->returnHome();
        dropSound();
        return;
    }
    dropped.reset(item);
    draggableItemScript.reset(drag);
    drag->ParentAfterDrag.reset(&node());
    startRoutine(Waitt());
}

Routine DropObject::Waitt() {
    co_await nextFrame();
    if (Node* item = dropped.get()) checkDistance(item->localPosition());
}

void DropObject::checkDistance(Vec3 pos) { Location(aimedPlace(pos.x)); }

void DropObject::Location(int index) {
    DragObject* drag = draggableItemScript.get();
    if (!drag) return;
    if (checkSlots[size_t(index)]) {
        Relocater();
    } else {
        checkSlots[size_t(index)] = true;
        drag->settleAt(index, kSettleSeconds);
        dropSound();
    }
    CheckSlots();
}

void DropObject::Relocater() {
    DragObject* drag = draggableItemScript.get();
    int free = firstFreePlace();
    if (!drag) return;
    if (free < 0) {
        // Every item on a shelf holds one place, so a shelf that took a drop has one free.
        Log::error("DropObject: shelf " + node().name() + " took an item with no place free");
        return;
    }
    checkSlots[size_t(free)] = true;
    drag->settleAt(free, kRelocateSeconds);
    Tween::punchScale(&drag->node(), Vec3{0.25f, 0.25f, 0}, 0.35f).delay(kRelocateSeconds);
    dropSound();
}

void DropObject::CheckSlots() {
    if (node().childCount() != size_t(kPlaces) || isSorted) return;
    const std::string& kind = node().children().front()->name();
    for (auto& item : node().children())
        if (item->name() != kind) return;
    isSorted = true;
    if (auto* layout = get<HorizontalLayoutGroup>()) layout->setEnabled(true);
    Tween::punchScale(&node(), Vec3::one() * 0.1f, 1);
    for (auto& item : node().children()) {
        if (auto* drag = item->get<DragObject>()) drag->setEnabled(false);
        Tween::shakeRotation(item.get(), Vec3{20, 20, 0}, 1.5f);
    }
    if (GoodsSort* game = goodsSort.get()) {
        game->celebrateSorted(*this);
        game->SetSlotinfo(game->SetSlotinfo() + 1);
    }
}

void DropObject::describe(TypeBuilder<DropObject>& t) { t.field("opensAfter", &DropObject::opensAfter); }

ENGINE_REGISTER_COMPONENT(DropObject)
