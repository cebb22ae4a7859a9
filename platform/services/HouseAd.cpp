#include "platform/services/HouseAd.h"

#include <cmath>

namespace engine {

// Frame steps of 1/60 s do not add up to whole seconds exactly.
static constexpr float kSlack = 1e-4f;

void HouseAd::open(AdKind kind) {
    showing_ = true;
    kind_ = kind;
    left_ = countdownSeconds;
}

void HouseAd::advance(float realSeconds) {
    if (!showing_ || realSeconds <= 0) return;
    left_ -= realSeconds;
    if (left_ <= kSlack) left_ = 0;
}

bool HouseAd::close() {
    bool earned = rewardReady();
    showing_ = false;
    left_ = 0;
    return earned;
}

int HouseAd::wholeSecondsLeft() const { return showing_ ? int(std::ceil(left_ - kSlack)) : 0; }

}  // namespace engine
