/*
 * Asks the player for a rating and acts on the answer. check() opens the panel when the saved mark
 * and the shared counter allow it, and stops play; rate() and later() each close it, update the
 * saved mark and set the play flag from the timer. The mark under IsRated is one integer with two
 * uses: 1 means rated, and steps of three from 0 count the "later" presses.
 */
#include "app/RatingPrompt.h"

#include <limits>

#include "app/AppLinks.h"
#include "app/GlobalValues.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/TransitionEffect.h"
#include "platform/core/Engine.h"
#include "platform/services/AppInfo.h"
#include "platform/services/ReviewService.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using engine::Ease;
using engine::Node;
using engine::Tween;
using engine::Vec3;

void RatingPrompt::check(TransitionEffect& face, const engine::Sprite& goldStar) {
    if (engine::Prefs::getInt(SaveKeys::IsRated, 0) == 1) return;
    // Only the value 2 opens the prompt; moving it on to 3 keeps the next call from opening it
    // again.
    if (GlobalValues::ShowRatePnl != 2) return;
    GlobalValues::ShowRatePnl = 3;
    TransitionEffect::IsGameStart = false;
    // The back key puts the prompt away, counting nothing and opening nothing: "later" would open the
    // feedback mail on its first press, and back never takes the player into another app.
    engine::Weak<TransitionEffect> self(&face);
    face.openPanel(RateUSPnl.get(), [self, this] {
        if (self) self->closepanel(RateUSPnl.get());
    });
    // goldStar is held by reference until the last star has turned gold, well after check()
    // returns, so the caller must pass a sprite that lives that long.
    face.invoke("RateStarAnim", 1.5f, [this, &face, &goldStar] { popStars(face, goldStar); });
}

void RatingPrompt::popStars(TransitionEffect& face, const engine::Sprite& goldStar) {
    if (!rateStars) return;
    int i = 0;
    for (auto& child : rateStars->children()) {
        engine::Weak<Node> star(child.get());
        // Star i starts 0.1 * i s in: the third starts at 0.2 s, turns gold at its largest at 0.5
        // s, then settles back to scale 1.
        Tween::scale(child.get(), Vec3::one() * 1.1f, 0.3f)
            .delay(0.1f * float(i))
            .ease(Ease::Spring)
            .onComplete([star, &goldStar] {
                if (!star) return;
                if (auto* image = star->get<engine::Image>()) image->sprite = goldStar;
                Tween::scale(star.get(), Vec3::one(), 0.5f).delay(0.1f).ease(Ease::Spring);
            })
            .owner(&face);
        ++i;
    }
}

void RatingPrompt::rate(TransitionEffect& face) {
    inAppReview(face);
    SoundsManager::play(Sound::Click);
    face.closepanel(RateUSPnl.get());
    // Saved at once, without waiting for the review flow's answer; from now on check() returns at
    // its first test.
    engine::Prefs::setInt(SaveKeys::IsRated, 1);
    TransitionEffect::IsGameStart = face.timer().IsTimerActive;
}

void RatingPrompt::inAppReview(TransitionEffect& face) {
    auto* review = engine::Engine::get().find<engine::ReviewService>();
    if (!review) {
        AppLinks::open(storeLink());
        return;
    }
    // Each step answers in a later frame.
    engine::Weak<TransitionEffect> self(&face);
    review->requestReviewFlow([self, review](engine::ReviewError requested, engine::ReviewHandle flow) {
        // The canvas can be gone before the answer comes; then nothing more is opened.
        if (!self) return;
        if (requested != engine::ReviewError::None) {
            AppLinks::open(storeLink());
            return;
        }
        review->launchReviewFlow(flow, [self](engine::ReviewError launched) {
            if (self && launched != engine::ReviewError::None) AppLinks::open(storeLink());
        });
    });
}

std::string RatingPrompt::storeLink() { return AppLinks::storeLink("Exception catch : "); }

void RatingPrompt::later(TransitionEffect& face) {
    SoundsManager::play(Sound::Click);
    face.closepanel(RateUSPnl.get());
    // Counted up by three at each "later": a saved value near the top of the range cannot overflow.
    const int rated = engine::Prefs::getInt(SaveKeys::IsRated, 0, 0, std::numeric_limits<int>::max() - 3);
    // From 0 the count goes 3, 6, 9, so the mail opens on the first, fourth and seventh press.
    // Steps of three from 0 also miss 1, the value that means rated.
    if (rated % 9 == 0) {
        const auto* app = engine::Engine::get().find<engine::AppInfo>();
        const engine::AppSettings fallback;
        const std::string product = app ? app->productName() : fallback.productName;
        const std::string address = app ? app->feedbackAddress() : fallback.feedbackAddress;
        // The subject and body are percent-encoded, so a product name with "&" or "#" cannot break the link.
        const std::string subject = " " + product + " User Feedback For Google Play Store";
        const std::string body =
            "Share Your Feedback or Idea's To Improve Your Experience or Find a Different Game That You Might Enjoy More.";
        AppLinks::open("mailto:" + address + "?subject=" + engine::UrlOpener::encodeQueryComponent(subject) +
                       "&body=" + engine::UrlOpener::encodeQueryComponent(body));
    }
    engine::Prefs::setInt(SaveKeys::IsRated, rated + 3);
    TransitionEffect::IsGameStart = face.timer().IsTimerActive;
}
