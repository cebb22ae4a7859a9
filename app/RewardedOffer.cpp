/*
 * Looks up the ads service and tries its two rewarded formats in order, handing either one the
 * same completion, which passes on an earned reward and ignores any other end.
 */
#include "app/RewardedOffer.h"

#include "app/Toast.h"
#include "platform/core/Engine.h"
#include "platform/services/AdsService.h"

void RewardedOffer::show(std::function<void()> onReward, std::string unavailableText, float toastSeconds,
                         std::function<void()> onUnavailable) {
    auto* ads = engine::Engine::get().find<engine::AdsService>();
    // The facade reports each show's end once.
    auto done = [onReward = std::move(onReward)](bool earned) {
        if (earned && onReward) onReward();
    };
    if (ads && ads->rewardedVideoAvailable())
        ads->showRewardedVideo(done);
    else if (ads && ads->rewardedInterstitialAvailable())
        ads->showRewardedInterstitial(done);
    else {
        // A missing ads service ends up here too, just like a service with no ad ready.
        Toast::Show(unavailableText, toastSeconds);
        if (onUnavailable) onUnavailable();
    }
}
