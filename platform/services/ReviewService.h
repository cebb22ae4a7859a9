#pragma once
// The store's in-app review flow, in two asynchronous steps: request a flow (an error code and, without
// error, a handle), then launch it with that handle (an error code). Both callbacks run on the main
// thread in a later frame. Whether the player actually rated is never known.
#include <functional>

#include "platform/services/Journal.h"

namespace engine {

class Engine;
class CallbackQueue;

enum class ReviewError { None = 0, Unavailable, InvalidHandle };
const char* reviewErrorName(ReviewError error);

struct ReviewHandle {
    int id = 0;  // 0: no flow
};

class ReviewService {
public:
    explicit ReviewService(Engine& engine);
    virtual ~ReviewService() = default;

    void requestReviewFlow(std::function<void(ReviewError, ReviewHandle)> done);
    void launchReviewFlow(ReviewHandle handle, std::function<void(ReviewError)> done);

    // {"call":"request","error":"none"}, {"call":"launch","error":"none"}
    const nlohmann::json& journal() const { return journal_.entries(); }

protected:
    virtual ReviewError requestError() = 0;
    virtual ReviewError launchError() = 0;

private:
    CallbackQueue& callbacks_;
    int lastHandle_ = 0;
    Journal journal_;
};

}  // namespace engine
