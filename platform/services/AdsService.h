#pragma once
// The ads facade: rewarded video and rewarded interstitial. The game asks whether a kind is available
// and shows it with a callback that says whether the reward was earned. Callbacks (also the one of
// initialise) run on the main thread in a later frame, never inside the call.
//
// Availability is a setting (`--ads none|video|interstitial|both`, the driver's `ads` command). A
// scripted outcome, when set, ends every show at once with that outcome instead of asking the player.
#include <functional>
#include <optional>
#include <string_view>

#include "platform/services/Journal.h"

namespace engine {

class Engine;
class CallbackQueue;

enum class AdKind { Video, Interstitial };
const char* adKindName(AdKind kind);

struct AdAvailability {
    bool video = true;
    bool interstitial = true;
    // "none", "video", "interstitial" or "both"; nullopt for anything else.
    static std::optional<AdAvailability> parse(std::string_view option);
};

class AdsService {
public:
    using RewardCallback = std::function<void(bool rewardEarned)>;

    explicit AdsService(Engine& engine);
    virtual ~AdsService() = default;

    void initialise(std::function<void()> done);
    bool initialised() const { return initialised_; }

    bool isAvailable(AdKind kind) const;
    // An unavailable kind, or a show while another ad is up, ends with false.
    void show(AdKind kind, RewardCallback done);
    bool showing() const { return showing_; }

    bool rewardedVideoAvailable() const { return isAvailable(AdKind::Video); }
    void showRewardedVideo(RewardCallback done) { show(AdKind::Video, std::move(done)); }
    bool rewardedInterstitialAvailable() const { return isAvailable(AdKind::Interstitial); }
    void showRewardedInterstitial(RewardCallback done) { show(AdKind::Interstitial, std::move(done)); }

    void setAvailability(AdAvailability availability) { availability_ = availability; }
    AdAvailability availability() const { return availability_; }
    void setScriptedReward(std::optional<bool> rewardEarned) { scriptedReward_ = rewardEarned; }
    std::optional<bool> scriptedReward() const { return scriptedReward_; }

    // {"call":"initialise"}, {"call":"show","kind":"video","available":true},
    // {"call":"result","kind":"video","reward":true}
    const nlohmann::json& journal() const { return journal_.entries(); }

protected:
    // Puts the ad in front of the player; the implementation calls finish() when it is closed.
    virtual void present(AdKind kind) = 0;
    // Ends the showing ad; its callback runs in a later frame.
    void finish(bool rewardEarned);

private:
    CallbackQueue& callbacks_;
    AdAvailability availability_;
    std::optional<bool> scriptedReward_;
    bool initialised_ = false;
    bool showing_ = false;
    AdKind showingKind_ = AdKind::Video;
    RewardCallback pending_;
    Journal journal_;
};

}  // namespace engine
