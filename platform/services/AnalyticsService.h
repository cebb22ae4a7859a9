#pragma once
// Analytics: progression events (start / complete / fail of a named level with a score) and design
// events (one text). Every implementation keeps the events it was sent, in the form the automation
// driver's `events` command reports: {"kind":"design","text":...} and
// {"kind":"progression","status":"complete","name":...,"score":...}.
#include <string>

#include "platform/services/Journal.h"

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
const char* progressionStatusName(ProgressionStatus status);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    void initialise();
    int initialiseCount() const { return initialiseCount_; }

    void progression(ProgressionStatus status, const std::string& levelName, int score = 0);
    void design(const std::string& text);

    const nlohmann::json& events() const { return events_.entries(); }

protected:
    virtual void onInitialise() {}
    virtual void deliver(const nlohmann::json& event) = 0;

private:
    int initialiseCount_ = 0;
    Journal events_;
};

}  // namespace engine
