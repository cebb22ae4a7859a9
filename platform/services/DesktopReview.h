#pragma once
// The desktop has no in-app review: every request reports Unavailable, so the game opens the store page.
#include "platform/services/ReviewService.h"

namespace engine {

class DesktopReview : public ReviewService {
public:
    using ReviewService::ReviewService;

protected:
    ReviewError requestError() override { return ReviewError::Unavailable; }
    ReviewError launchError() override { return ReviewError::Unavailable; }
};

}  // namespace engine
