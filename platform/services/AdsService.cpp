/*
 * Tracks one ad at a time from show to finish, journaling each request and result. A show ends at
 * once if the ad is unavailable or a reward is scripted; otherwise present starts it and finish
 * must be called later. Callbacks are posted to the CallbackQueue, not called directly.
 */
#include "platform/services/AdsService.h"

#include "platform/core/Log.h"
#include "platform/services/CallbackQueue.h"

namespace engine {

const char* adKindName(AdKind kind) { return kind == AdKind::Video ? "video" : "interstitial"; }

// nullopt marks an unknown word, distinct from "none", which is a valid choice.
std::optional<AdAvailability> AdAvailability::parse(std::string_view option) {
    if (option == "none") return AdAvailability{false, false};
    if (option == "video") return AdAvailability{true, false};
    if (option == "interstitial") return AdAvailability{false, true};
    if (option == "both") return AdAvailability{true, true};
    return std::nullopt;
}

AdsService::AdsService(Engine& engine) : callbacks_(CallbackQueue::of(engine)) {}

void AdsService::initialise(std::function<void()> done) {
    journal_.record({{"call", "initialise"}});
    initialised_ = true;
    if (done) callbacks_.post(std::move(done));
}

bool AdsService::isAvailable(AdKind kind) const {
    if (showing_) return false;
    return kind == AdKind::Video ? availability_.video : availability_.interstitial;
}

void AdsService::show(AdKind kind, RewardCallback done) {
    bool available = isAvailable(kind);
    journal_.record({{"call", "show"}, {"kind", adKindName(kind)}, {"available", available}});
    if (!available) {
        Log::warning(std::string("Ads: no rewarded ") + adKindName(kind) + " to show");
        journal_.record({{"call", "result"}, {"kind", adKindName(kind)}, {"reward", false}});
        if (done) callbacks_.post([done = std::move(done)] { done(false); });
        return;
    }
    // Set before finish or present runs, because finish does nothing unless an ad is showing.
    showing_ = true;
    showingKind_ = kind;
    pending_ = std::move(done);
    if (scriptedReward_) finish(*scriptedReward_);
    else present(kind);
}

void AdsService::finish(bool rewardEarned) {
    // A repeated finish is ignored, so one show posts its callback at most once.
    if (!showing_) return;
    showing_ = false;
    journal_.record({{"call", "result"}, {"kind", adKindName(showingKind_)}, {"reward", rewardEarned}});
    if (auto done = std::move(pending_)) callbacks_.post([done = std::move(done), rewardEarned] { done(rewardEarned); });
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    pending_ = nullptr;
}

}  // namespace engine
