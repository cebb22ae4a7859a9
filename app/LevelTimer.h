#pragma once
// The shared level timer of the timed play scenes. It counts down on the transition canvas
// (TransitionEffect), which shows the time, opens the game-over panel at zero and grants extra
// time; a play scene only hands it its own values:
//   LevelTimer::start(IsTimerActive, TimeCount, RewardTime, Timetxt.get());
// start() also lets play begin (TransitionEffect::IsGameStart). hold() stops the countdown where it
// is (a tutorial, a pause) and resume() lets it go on; leaving the scene or starting again clears
// a hold.
namespace engine {
class Text;
}

class LevelTimer {
public:
    static void start(bool timerActive, float limitSeconds, int rewardSeconds, engine::Text* timeText);
    static void hold();
    static void resume();
    static bool held();
};
