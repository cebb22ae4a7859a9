#pragma once
// The prompt asking for a rating, shown once at the start of a play scene after the second result
// (until the player rates): "rate" asks the store's review flow (or opens the store page), "later"
// counts up and every third time offers the feedback mail.
#include <string>

#include "platform/core/Handle.h"
#include "platform/resources/SpriteField.h"

namespace engine {
class Node;
}
class TransitionEffect;

class RatingPrompt {
public:
    // Bound from the transition canvas.
    engine::Weak<engine::Node> RateUSPnl;
    engine::Weak<engine::Node> rateStars;

    // Opens the prompt when it is due; its stars then turn gold one by one.
    void check(TransitionEffect& face, const engine::Sprite& goldStar);
    void rate(TransitionEffect& face);
    void later(TransitionEffect& face);
    static std::string storeLink();

private:
    void popStars(TransitionEffect& face, const engine::Sprite& goldStar);
    // Requests the store's review flow, then launches it; a failed step opens the store page instead.
    static void inAppReview(TransitionEffect& face);
};
