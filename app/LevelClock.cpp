/*
 * Counts a round's time down and writes it to the bound text.
 */
#include "app/LevelClock.h"

#include <cmath>
#include <cstdio>

void LevelClock::start(bool active, float limitSeconds, int rewardSeconds, engine::Text* timeText) {
    IsTimerActive = active;
    TimeCount = limitSeconds;
    RewardTime = rewardSeconds;
    Timetxt = timeText;
    isTimerHeld = false;
}

bool LevelClock::tick(float dt, bool& playing) {
    if (!playing || !IsTimerActive || isGameOver || isTimerHeld) return false;
    TimeCount -= dt;
    // 65.4 s left gives 1 and 5, shown as "01:05". Just below zero this would read "-1:59", which
    // the final text replaces in the same frame.
    const int minutes = int(std::floor(TimeCount / 60));
    const int seconds = int(std::floor(TimeCount - 60 * float(minutes)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    if (Timetxt) Timetxt->text = text;
    if (TimeCount > 0) return false;
    playing = false;
    isGameOver = true;
    if (Timetxt) Timetxt->text = "00.00";
    return true;
}

// Replaces the remaining time; the caller must set `playing` again.
void LevelClock::grantExtraTime() {
    TimeCount = float(RewardTime);
    isGameOver = false;
}

void LevelClock::reset() {
    isGameOver = false;
    IsTimerActive = false;
    isTimerHeld = false;
}
