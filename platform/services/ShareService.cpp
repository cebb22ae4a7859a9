/*
 * Runs a share through the derived class's deliver, journals the outcome at once and posts the
 * completion for later. The installed check turns a failing package query into a plain no.
 */
#include "platform/services/ShareService.h"

#include "platform/core/Log.h"
#include "platform/services/CallbackQueue.h"
#include "platform/services/PackageQuery.h"

namespace engine {

const char* shareResultName(ShareResult result) {
    switch (result) {
        case ShareResult::Shared: return "shared";
        case ShareResult::NotShared: return "not shared";
        case ShareResult::Unknown: return "unknown";
    }
    return "unknown";
}

ShareService::ShareService(Engine& engine, PackageQuery& packages)
    : callbacks_(CallbackQueue::of(engine)), packages_(packages) {}

void ShareService::share(const ShareRequest& request, Completion done) {
    Outcome outcome = deliver(request);
    nlohmann::json entry = {{"call", "share"},          {"file", request.file},
                            {"subject", request.subject}, {"text", request.text},
                            {"target", request.targetPackage}, {"result", shareResultName(outcome.result)}};
    // update throws for anything but an object, so an outcome without details is skipped; a detail
    // with the name of a standard field replaces it.
    if (outcome.details.is_object()) entry.update(outcome.details);
    journal_.record(std::move(entry));
    // The callback holds its own result and target, so the request need not live until it runs.
    if (done)
        callbacks_.post([done = std::move(done), result = outcome.result, target = std::move(outcome.chosenTarget)] {
            done(result, target);
        });
}

bool ShareService::isAppInstalled(const std::string& package) {
    try {
        return packages_.isInstalled(package);
    } catch (const PackageQueryError& e) {
        Log::error(std::string("Share: package query failed: ") + e.what());
        return false;
    }
}

}  // namespace engine
