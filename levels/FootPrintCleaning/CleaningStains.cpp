#include "levels/FootPrintCleaning/CleaningStains.h"

#include "app/SoundsManager.h"
#include "levels/FootPrintCleaning/ClothDrag.h"
#include "levels/GameController.h"

using namespace engine;

namespace FootPrintCleaning {

void CleaningStains::awake() {
    img.reset(get<Image>());
    if (img) imgColor = img->color;
    gameController.reset(GameController::current());
}

void CleaningStains::start() {
    if (!gameController) gameController.reset(GameController::current());
}

void CleaningStains::onPointerEnter(PointerEventData&) {
    if (!ClothDrag::isDragging || !(imgColor.a > 0) || !gameController) return;
    imgColor.a -= 0.1f;
    if (img) img->color = imgColor;
    SoundsManager::play(Sound::Wipe);
    if (imgColor.a <= 0) {
        gameController->progress().countOne();
    }
}

void CleaningStains::describe(TypeBuilder<CleaningStains>&) {}

ENGINE_REGISTER_COMPONENT(CleaningStains)

}  // namespace FootPrintCleaning
