/*
 * Tests the two-stage review flow: a request yields a handle, and a launch needs that handle. Both
 * answers come in a later engine step.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/services/DesktopReview.h"
#include "platform/services/RecordingReview.h"

using namespace engine;

TEST(ReviewService, DesktopRequestReportsAnErrorInALaterFrame) {
    Engine engine;
    DesktopReview review(engine);
    // Empty until the callback runs, which tells "not called yet" apart from an error value.
    std::optional<ReviewError> error;
    review.requestReviewFlow([&](ReviewError e, ReviewHandle) { error = e; });
    EXPECT_FALSE(error);
    engine.step();
    EXPECT_EQ(error, ReviewError::Unavailable);
}

TEST(ReviewService, RequestThenLaunchWithTheHandle) {
    Engine engine;
    RecordingReview review(engine);
    std::optional<ReviewError> launched;
    review.requestReviewFlow([&](ReviewError e, ReviewHandle handle) {
        ASSERT_EQ(e, ReviewError::None);
        review.launchReviewFlow(handle, [&](ReviewError e) { launched = e; });
    });
    // Two steps are needed: the first delivers the handle and starts the launch, the second
    // delivers the launch result.
    engine.step(2);
    EXPECT_EQ(launched, ReviewError::None);

    // A default handle is refused even though a valid one was given out earlier.
    review.launchReviewFlow(ReviewHandle{}, [&](ReviewError e) { launched = e; });
    engine.step();
    EXPECT_EQ(launched, ReviewError::InvalidHandle);
    EXPECT_EQ(review.journal(), nlohmann::json::parse(R"([
        {"call":"request","error":"none"},{"call":"launch","error":"none"},{"call":"launch","error":"invalid handle"}])"));
}
