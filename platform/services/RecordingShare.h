#pragma once
// The share sheet for tests and headless runs: nothing leaves the process; every share reports the
// set result (shared unless told otherwise) with the requested target as the chosen one.
#include "platform/services/ShareService.h"

namespace engine {

class RecordingShare : public ShareService {
public:
    using ShareService::ShareService;
    void setResult(ShareResult result) { result_ = result; }

protected:
    Outcome deliver(const ShareRequest& request) override { return {result_, request.targetPackage, {}}; }

private:
    ShareResult result_ = ShareResult::Shared;
};

}  // namespace engine
