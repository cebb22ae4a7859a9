#include "levels/ButtonScript.h"

#include <algorithm>

#include "app/SoundsManager.h"
#include "levels/ButtonCleaning.h"
#include "levels/DragSorting.h"
#include "levels/GameController.h"
#include "levels/ItemShake.h"

using namespace engine;

void ButtonScript::awake() {
    img.reset(get<Image>());
    gameController.reset(GameController::current());
}

void ButtonScript::start() {
    if (!gameController) gameController.reset(GameController::current());
    Node* root = node().root();
    buttonCleaning.reset(root ? root->getInChildren<ButtonCleaning>(true) : nullptr);
}

void ButtonScript::onPointerEnter(PointerEventData& eventData) {
    Node* cloth = eventData.pointerDrag.get();
    if (!cloth || !gameController || !buttonCleaning) return;
    // Only a DragSorting cloth wipes; another mechanic's item carried across the button does nothing.
    auto* drag = cloth->get<DragSorting>();
    if (!drag) return;
    isDragging = drag->isdragging;
    ShakeItem(*cloth);
    // A cloth that is pressed but not yet dragged does not wipe: the button counts only after
    // every one of its looks has been shown.
    if (!isDragging || isCompleted) return;
    const auto& looks = buttonCleaning->changingSprites;
    // Every pass shows progress, whichever dirty look the button started with, and the button
    // counts on the pass that makes it look clean.
    index = std::max(index, lookAfterShown());
    if (index < int(looks.size())) {
        if (img) img->sprite = looks[size_t(index)];
        index += 1;
    }
    SoundsManager::play(Sound::Wipe);
    if (index >= int(looks.size())) {
        isCompleted = true;
        gameController->progress().countOne();
    }
}

int ButtonScript::lookAfterShown() const {
    const auto& looks = buttonCleaning->changingSprites;
    const Sprite shown = img ? img->sprite : nullptr;
    for (size_t i = 0; shown && i < looks.size(); ++i)
        if (looks[i] == shown || (looks[i] && looks[i]->path == shown->path)) return int(i) + 1;
    return 1;
}

void ButtonScript::describe(TypeBuilder<ButtonScript>&) {}

ENGINE_REGISTER_COMPONENT(ButtonScript)
