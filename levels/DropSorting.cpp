#include "levels/DropSorting.h"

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
    Tween::move(&item, node().position(), 0.5f).ease(Ease::Spring);
    const std::string category = item.name();
    item.setName("Placed");
    if (auto* drag = item.get<DragSorting>()) drag->sortedInto(*this);
    gameController->progress().place(category);
}

void DropSorting::describe(TypeBuilder<DropSorting>& t) { t.field("isTrancsperancy", &DropSorting::isTrancsperancy); }

ENGINE_REGISTER_COMPONENT(DropSorting)
