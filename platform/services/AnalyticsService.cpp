/*
 * Turns each progression or design call into one JSON event, records it in the journal and then
 * passes the same event to the subclass's deliver().
 */
#include "platform/services/AnalyticsService.h"

namespace engine {

const char* progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "start";
}

void AnalyticsService::initialise() {
    ++initialiseCount_;
    onInitialise();
}

void AnalyticsService::progression(ProgressionStatus status, const std::string& levelName, int score) {
    nlohmann::json event = {
        {"kind", "progression"}, {"status", progressionStatusName(status)}, {"name", levelName}, {"score", score}};
    // Recording comes first, so events() holds the event even when deliver() cannot write it.
    events_.record(event);
    deliver(event);
}

void AnalyticsService::design(const std::string& text) {
    nlohmann::json event = {{"kind", "design"}, {"text", text}};
    events_.record(event);
    deliver(event);
}

}  // namespace engine
