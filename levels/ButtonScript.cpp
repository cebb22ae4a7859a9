#include "levels/ButtonScript.h"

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
    if (!isDragging) return;
    const auto& looks = buttonCleaning->changingSprites;
    if (index < int(looks.size())) {
        if (img) img->sprite = looks[size_t(index)];
        index += 1;
        SoundsManager::play(Sound::Wipe);
    } else if (!isCompleted) {
        isCompleted = true;
        SoundsManager::play(Sound::Wipe);
        gameController->progress().countOne();
    }
}

void ButtonScript::describe(TypeBuilder<ButtonScript>&) {}

ENGINE_REGISTER_COMPONENT(ButtonScript)
