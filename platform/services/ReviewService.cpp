/*
 * Runs the two review steps on top of the error hooks of a derived class. Each step settles its
 * error and journals it at once, while the callback is posted to the queue for later.
 */
#include "platform/services/ReviewService.h"

#include "platform/services/CallbackQueue.h"

namespace engine {

const char* reviewErrorName(ReviewError error) {
    switch (error) {
        case ReviewError::None: return "none";
        case ReviewError::Unavailable: return "unavailable";
        case ReviewError::InvalidHandle: return "invalid handle";
    }
    return "unavailable";
}

ReviewService::ReviewService(Engine& engine) : callbacks_(CallbackQueue::of(engine)) {}

void ReviewService::requestReviewFlow(std::function<void(ReviewError, ReviewHandle)> done) {
    ReviewError error = requestError();
    // Ids count up from 1, and a failed request uses none up: its handle is 0.
    ReviewHandle handle{error == ReviewError::None ? ++lastHandle_ : 0};
    journal_.record({{"call", "request"}, {"error", reviewErrorName(error)}});
    if (done) callbacks_.post([done = std::move(done), error, handle] { done(error, handle); });
}

void ReviewService::launchReviewFlow(ReviewHandle handle, std::function<void(ReviewError)> done) {
    // Accepts any id given out so far: after two good requests 1 and 2 pass, while 0 and 3 fail
    // without launchError being asked.
    ReviewError error = handle.id <= 0 || handle.id > lastHandle_ ? ReviewError::InvalidHandle : launchError();
    journal_.record({{"call", "launch"}, {"error", reviewErrorName(error)}});
    if (done) callbacks_.post([done = std::move(done), error] { done(error); });
}

}  // namespace engine
