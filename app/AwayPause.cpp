#include "app/AwayPause.h"

#include "app/ModalPanel.h"
#include "app/SoundsManager.h"
#include "app/TransitionEffect.h"

AwayPause* AwayPause::instance = nullptr;

void AwayPause::awake() { instance = this; }

void AwayPause::onDestroy() {
    if (instance == this) instance = nullptr;
}

void AwayPause::onApplicationPause(bool paused) {
    if (paused) playerLeft();
}

void AwayPause::onApplicationFocus(bool focused) {
    if (!focused) playerLeft();
}

void AwayPause::playerLeft() {
    TransitionEffect* effect = TransitionEffect::instance;
    engine::Node* panel = PausePnl.get();
    if (!effect || !panel || !effect->timer().IsTimerActive || effect->timer().isGameOver) return;
    // Play is running, or this panel is fading out after a Resume (it would let play go on while
    // the player is away again): anything else that holds play (a result, an offer) holds the clock.
    if (!TransitionEffect::IsGameStart && !panel->activeInHierarchy()) return;
    pause();
}

void AwayPause::pause() {
    engine::Node* panel = PausePnl.get();
    if (!TransitionEffect::instance || !panel || ModalPanel::showing(panel)) return;
    engine::Weak<AwayPause> self(this);
    TransitionEffect::instance->openPanel(panel, [self] {
        if (self) self->Resume();
    });
}

bool AwayPause::holdsPlay() const {
    const engine::Node* panel = PausePnl.get();
    return panel && panel->activeInHierarchy();
}

void AwayPause::Resume() {
    if (!ModalPanel::showing(PausePnl.get()) || !TransitionEffect::instance) return;
    SoundsManager::play(Sound::Click);
    TransitionEffect::instance->closepanel(PausePnl.get());
}

void AwayPause::describe(engine::TypeBuilder<AwayPause>& t) {
    t.field("PausePnl", &AwayPause::PausePnl);
    t.op("Resume", &AwayPause::Resume);
}

ENGINE_REGISTER_COMPONENT(AwayPause)
