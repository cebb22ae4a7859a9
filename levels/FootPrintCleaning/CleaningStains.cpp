#include "levels/FootPrintCleaning/CleaningStains.h"

#include "app/SoundsManager.h"
#include "levels/FootPrintCleaning/ClothDrag.h"
#include "levels/GameController.h"

using namespace engine;

namespace FootPrintCleaning {

namespace {
constexpr float kStep = 0.1f;  // the alpha one pass of the cloth wipes off
}  // namespace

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
    imgColor.a -= kStep;
    // The pass that leaves less than half a step looks clean, and is: it counts (a stain of 0.6
    // would otherwise stay at 1.5e-8, invisible, for one more pass).
    if (imgColor.a < kStep / 2) imgColor.a = 0;
    if (img) img->color = imgColor;
    SoundsManager::play(Sound::Wipe);
    if (imgColor.a <= 0) {
        gameController->progress().countOne();
    }
}

void CleaningStains::describe(TypeBuilder<CleaningStains>&) {}

ENGINE_REGISTER_COMPONENT(CleaningStains)

}  // namespace FootPrintCleaning
