#pragma once
// The desktop's rewarded ad: the game's own promotion shown full screen with a countdown. Closing it
// before the countdown ends earns nothing; once it has run out, closing earns the reward. The host
// advances it with real time, so a paused game (time scale 0) does not stop it.
#include "platform/services/AdsService.h"

namespace engine {

class HouseAd {
public:
    static constexpr float countdownSeconds = 5.0f;

    void open(AdKind kind);
    void advance(float realSeconds);
    // Hides the ad; true when the reward was earned. Closing a hidden ad earns nothing.
    bool close();

    bool showing() const { return showing_; }
    AdKind kind() const { return kind_; }
    float secondsLeft() const { return showing_ ? left_ : 0; }
    int wholeSecondsLeft() const;  // what the countdown shows: 5, 4, ... 1, then 0
    bool rewardReady() const { return showing_ && left_ <= 0; }

private:
    bool showing_ = false;
    AdKind kind_ = AdKind::Video;
    float left_ = 0;
};

}  // namespace engine
