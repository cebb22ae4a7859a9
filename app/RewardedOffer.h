#pragma once
// The one way a rewarded offer is made: a rewarded video if one is available, else a rewarded
// interstitial, else a toast saying no ad is available for toastSeconds (and onUnavailable, for a
// game that moves on then). onReward runs exactly once, and only when the ad reports the reward earned; a declined or
// failed ad runs nothing. onReward may run in a later frame: capture weak references to whatever it
// touches.
#include <functional>
#include <string>

class RewardedOffer {
public:
    static void show(std::function<void()> onReward, std::string unavailableText = "AD Not Available",
                     float toastSeconds = 1.5f, std::function<void()> onUnavailable = {});
};
