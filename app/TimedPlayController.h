#pragma once
// The controller of the scene "TimedPlay": a timed play scene for development and tests, standing in
// for the timed mini-games (goods sort, hexagon puzzle, hexa jigsaw) until they exist. At its start it
// does what their controllers do: reports "OnStart" to the transition controller, hands it this
// scene's time limit, reward time and time display, and starts play, so the countdown, the game-over
// panel, extra time and the loss result can be played and tested. Its back control and the device
// back key go home.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Text.h"

class TimedPlayController : public engine::Component {
    ENGINE_COMPONENT(TimedPlayController)
public:
    // Timer settings handed to TransitionEffect, set in scene data.
    bool IsTimerActive = true;
    float TimeCount = 65;
    int RewardTime = 30;
    engine::Weak<engine::Text> Timetxt;

    void Back();

    void awake() override;
    void update() override;
    static void describe(engine::TypeBuilder<TimedPlayController>& t);
};
