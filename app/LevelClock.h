#pragma once
// The countdown of a timed play scene, shown as "mm:ss" in the scene's own text. It runs while play
// runs (TransitionEffect::IsGameStart) and is neither held nor over; LevelTimer is its face for the
// play scenes.
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace engine {
class Node;
}

class LevelClock {
public:
    // Bound from the transition canvas (the panel) and set by the play scene (the rest).
    bool IsTimerActive = false;
    engine::Weak<engine::Text> Timetxt;
    float TimeCount = 0;
    int RewardTime = 0;
    bool isTimerHeld = false;  // LevelTimer::hold(): the countdown waits (a tutorial, a pause)
    bool isGameOver = false;
    engine::Weak<engine::Node> GameOverPnl;

    void start(bool active, float limitSeconds, int rewardSeconds, engine::Text* timeText);
    // One frame of `dt` seconds while play runs; true on the frame the time runs out (play stops and
    // the round is over).
    bool tick(float dt, bool& playing);
    // The extra time of the rewarded offer: the round goes on.
    void grantExtraTime();
    // The scene is left.
    void reset();
};
