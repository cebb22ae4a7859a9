#pragma once
// The share sheet: hand a file with a subject and a text to the system, optionally to one target app
// (by package id). The completion reports shared / not shared / unknown and the chosen target; it runs
// on the main thread in a later frame.
#include <functional>
#include <string>

#include "platform/services/Journal.h"

namespace engine {

class Engine;
class CallbackQueue;
class PackageQuery;

enum class ShareResult { Shared, NotShared, Unknown };
const char* shareResultName(ShareResult result);

struct ShareRequest {
    std::string file;
    std::string subject;
    std::string text;
    std::string targetPackage;  // empty: let the player choose
};

class ShareService {
public:
    using Completion = std::function<void(ShareResult result, const std::string& chosenTarget)>;

    // packages answers isAppInstalled; it must outlive the service.
    ShareService(Engine& engine, PackageQuery& packages);
    virtual ~ShareService() = default;

    void share(const ShareRequest& request, Completion done = nullptr);
    // False (with a log line) when the package query fails.
    bool isAppInstalled(const std::string& package);

    // {"call":"share","file":...,"subject":...,"text":...,"target":...,"result":"shared"}
    const nlohmann::json& journal() const { return journal_.entries(); }

protected:
    struct Outcome {
        ShareResult result;
        std::string chosenTarget;
        nlohmann::json details;  // added to the journal entry (where the file went, ...)
    };
    virtual Outcome deliver(const ShareRequest& request) = 0;

private:
    CallbackQueue& callbacks_;
    PackageQuery& packages_;
    Journal journal_;
};

}  // namespace engine
