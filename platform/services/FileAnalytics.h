#pragma once
// The desktop's analytics: each event is appended as one JSON line to analytics.jsonl in the data
// folder and flushed at once, so a crash loses nothing that was sent. A file that cannot be opened
// gives one error line; the events are still kept in memory.
#include <fstream>
#include <string>

#include "platform/services/AnalyticsService.h"

namespace engine {

class FileAnalytics : public AnalyticsService {
public:
    explicit FileAnalytics(std::string dataFolder);
    const std::string& path() const { return path_; }

protected:
    void deliver(const nlohmann::json& event) override;

private:
    std::string path_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace engine
