#pragma once
// Timed play never runs its clock while the player is away. When the window loses focus or is
// minimised (on a phone: the app switcher, a call) during a running countdown, the pause panel opens
// over play, which holds the clock and the input (TransitionEffect::IsGameStart). Coming back changes
// nothing by itself: play goes on only when the player taps Resume. It sits on the transition canvas
// beside TransitionEffect, whose countdown it pauses, so every timed scene has it. A scene that keeps
// a clock of its own (odd one out) opens the panel through pause() and keeps its clock still while
// holdsPlay().
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class AwayPause : public engine::Component {
    ENGINE_COMPONENT(AwayPause)
public:
    static AwayPause* instance;
    engine::Weak<engine::Node> PausePnl;  // the panel under its dimmer

    // Opens the panel over play unless it is already showing.
    void pause();
    // The panel is up, or fading out after Resume: no clock may count.
    bool holdsPlay() const;

    // The Resume control: closes the panel; the clock runs again once its fade has ended.
    void Resume();

    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    static void describe(engine::TypeBuilder<AwayPause>& t);

private:
    void playerLeft();
};
