/*
 * Forwards the shared level clock's start, hold and resume to the timer on the transition canvas;
 * without that canvas hold() and resume() do nothing and held() is false.
 */
#include "app/LevelTimer.h"

#include "app/TransitionEffect.h"
#include "platform/core/Log.h"

void LevelTimer::start(bool timerActive, float limitSeconds, int rewardSeconds, engine::Text* timeText) {
    TransitionEffect* effect = TransitionEffect::instance;
    if (!effect) {
        engine::Log::error("LevelTimer: no transition canvas in this process; the clock does not run");
        return;
    }
    effect->timer().start(timerActive, limitSeconds, rewardSeconds, timeText);
    // Reached only when there is a canvas, so play is not let begin from here without a clock.
    TransitionEffect::IsGameStart = true;
}

void LevelTimer::hold() {
    if (TransitionEffect::instance) TransitionEffect::instance->timer().isTimerHeld = true;
}

void LevelTimer::resume() {
    if (TransitionEffect::instance) TransitionEffect::instance->timer().isTimerHeld = false;
}

bool LevelTimer::held() { return TransitionEffect::instance && TransitionEffect::instance->timer().isTimerHeld; }
