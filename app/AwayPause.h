#pragma once
// Timed play never runs its clock while the player is away. When the window loses focus or is
// minimised (on a phone: the app switcher, a call) during a running countdown, the pause panel opens
// over play, which holds the clock and the input (TransitionEffect::IsGameStart). Coming back changes
// nothing by itself: play goes on only when the player taps Resume. It sits on the transition canvas
// beside TransitionEffect, whose countdown it pauses, so every timed scene has it.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class AwayPause : public engine::Component {
    ENGINE_COMPONENT(AwayPause)
public:
    engine::Weak<engine::Node> PausePnl;  // the panel under its dimmer

    // The Resume control: closes the panel; the clock runs again once its fade has ended.
    void Resume();

    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    static void describe(engine::TypeBuilder<AwayPause>& t);

private:
    void playerLeft();
};
