/*
 * Starts a timed scene by reporting its start to the shared transition controller and passing the
 * scene's clock settings to the level timer. After that it only polls the back key, which takes
 * the same way home as the back control.
 */
#include "app/TimedPlayController.h"

#include "app/BackKey.h"
#include "app/LevelTimer.h"
#include "app/ProcessObjects.h"
#include "app/SoundsManager.h"
#include "app/TransitionEffect.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void TimedPlayController::awake() {
    // Comes before the instance is read, since the transition canvas is looked up right after it.
    ProcessObjects::ensure();
    TransitionEffect* effect = TransitionEffect::instance;
    if (!effect) {
        engine::Log::error("TimedPlayController: no transition canvas in this process; the clock does not run");
        return;
    }
    effect->EffectType("OnStart");
    LevelTimer::start(IsTimerActive, TimeCount, RewardTime, Timetxt.get());
}

void TimedPlayController::update() {
    if (BackKey::sceneBack()) Back();
}

void TimedPlayController::Back() {
    if (TransitionEffect::instance) {
        TransitionEffect::instance->GoHome();  // plays the click itself
        return;
    }
    // Reached only without a transition canvas: the click and the scene load that GoHome() would
    // have covered are done here, so leaving still works.
    SoundsManager::play(Sound::Click);
    engine::scenes().load("Home");
}

void TimedPlayController::describe(engine::TypeBuilder<TimedPlayController>& t) {
    t.field("IsTimerActive", &TimedPlayController::IsTimerActive);
    t.field("TimeCount", &TimedPlayController::TimeCount);
    t.field("RewardTime", &TimedPlayController::RewardTime);
    t.field("Timetxt", &TimedPlayController::Timetxt);
    t.op("Back", &TimedPlayController::Back);
}

ENGINE_REGISTER_COMPONENT(TimedPlayController)
