#pragma once
// The review flow for tests and headless runs: both steps succeed unless an error is set.
#include "platform/services/ReviewService.h"

namespace engine {

class RecordingReview : public ReviewService {
public:
    using ReviewService::ReviewService;
    void setRequestError(ReviewError error) { request_ = error; }
    void setLaunchError(ReviewError error) { launch_ = error; }

protected:
    ReviewError requestError() override { return request_; }
    ReviewError launchError() override { return launch_; }

private:
    ReviewError request_ = ReviewError::None;
    ReviewError launch_ = ReviewError::None;
};

}  // namespace engine
