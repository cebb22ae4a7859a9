#include "app/RewardedOffer.h"

#include <memory>

#include "app/Toast.h"
#include "platform/core/Engine.h"
#include "platform/services/AdsService.h"

void RewardedOffer::show(std::function<void()> onReward, std::string unavailableText) {
    auto* ads = engine::Engine::get().find<engine::AdsService>();
    // An ad that reports its end twice still grants one reward.
    auto pending = std::make_shared<std::function<void()>>(std::move(onReward));
    auto done = [pending](bool earned) {
        if (!earned || !*pending) return;
        auto reward = std::move(*pending);
        *pending = nullptr;
        reward();
    };
    if (ads && ads->rewardedVideoAvailable())
        ads->showRewardedVideo(done);
    else if (ads && ads->rewardedInterstitialAvailable())
        ads->showRewardedInterstitial(done);
    else
        Toast::Show(unavailableText, 1.5f);
}
