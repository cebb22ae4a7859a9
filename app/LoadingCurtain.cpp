/*
 * Fills the loading bar with one tween from 0 to 1 and hides the curtain when that tween
 * completes.
 */
#include "app/LoadingCurtain.h"

#include "app/KeptReady.h"

#include "platform/core/Node.h"
#include "platform/tween/Tween.h"

void LoadingCurtain::keepReady() {
    if (Curtain) KeptReady::keep(*Curtain, true);
}

void LoadingCurtain::play(float seconds, engine::Component& owner) {
    // Emptied before the curtain shows, so a bar left full by an earlier run is not seen.
    if (LoadingBar) LoadingBar->fillAmount = 0;
    if (Curtain) Curtain->setActive(true);
    engine::Tween::value(0, 1, seconds,
                         [this](float amount) {
                             if (LoadingBar) LoadingBar->fillAmount = amount;
                         })
        .ease(engine::Ease::Linear)
        .onComplete([this] { hide(); })
        .owner(&owner);
}

void LoadingCurtain::hide() {
    if (Curtain) Curtain->setActive(false);
}
