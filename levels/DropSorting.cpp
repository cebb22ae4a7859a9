#include "levels/DropSorting.h"

#include <algorithm>

#include "app/SoundsManager.h"
#include "levels/DragSorting.h"
#include "levels/GameController.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace engine;

void DropSorting::awake() {
    gameController.reset(GameController::current());
    if (isTrancsperancy)
        if (auto* image = get<Image>()) image->alphaHitTestMinimumThreshold = 0.5f;
}

// Second try, since awake() may run before the main camera exists.
void DropSorting::start() {
    if (!gameController) gameController.reset(GameController::current());
}

void DropSorting::onDrop(PointerEventData& eventData) {
    Node* item = eventData.pointerDrag.get();
    // Only sortable items go into bins (a cloth or another mechanic's item passing over is ignored).
    auto* drag = item ? item->get<DragSorting>() : nullptr;
    if (!drag || !gameController) return;
    if (item->name() == node().name()) sort(*item);
    else drag->refused();
}

void DropSorting::sort(Node& item) {
    if (!gameController) return;
    SoundsManager::play(Sound::Drop);
    item.setEulerAngles(node().eulerAngles());
    item.setAsFirstSibling();
    if (auto* group = item.get<CanvasGroup>()) group->alpha = 1;
    Tween::move(&item, pileSpot(item), 0.5f).ease(Ease::Spring);
    const std::string category = item.name();
    item.setName("Placed");
    if (auto* drag = item.get<DragSorting>()) drag->sortedInto(*this);
    gameController->progress().place(category);
}

Vec3 DropSorting::pileSpot(const Node& item) const {
    // The things already in the bin, counted over the item's own group.
    int held = 0;
    if (const Node* group = item.parent())
        for (auto& other : group->children())
            if (other.get() != &item)
                if (auto* drag = other->get<DragSorting>(); drag && drag->isIn(*this)) ++held;
    // A small fan, so the pile shows what is in it rather than only its top.
    static const float dx[] = {0, -1, 1, -0.5f, 0.5f, 0};
    static const float dy[] = {0, 0.3f, 0.3f, -0.6f, -0.6f, 0.8f};
    const float step = 0.16f * std::min(node().size().x, node().size().y);
    const Vec2 at = node().transformPoint(Vec2{dx[held % 6] * step, dy[held % 6] * step});
    return Vec3{at.x, at.y, node().position().z};
}

void DropSorting::describe(TypeBuilder<DropSorting>& t) { t.field("isTrancsperancy", &DropSorting::isTrancsperancy); }

ENGINE_REGISTER_COMPONENT(DropSorting)
