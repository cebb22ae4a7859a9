#pragma once
// The desktop's analytics: each event is appended as one JSON line to analytics.jsonl in the data
// folder, written at once, so a crash loses nothing that was sent. Only a regular file of the data
// folder's own is appended to (a link, a pipe or a device in its place is refused). A file that
// cannot be opened or written gives one error line; the events are still kept in memory.
#include <string>

#include "platform/services/AnalyticsService.h"

namespace engine {

class FileAnalytics : public AnalyticsService {
public:
    explicit FileAnalytics(std::string dataFolder);
    ~FileAnalytics() override;
    FileAnalytics(const FileAnalytics&) = delete;
    FileAnalytics& operator=(const FileAnalytics&) = delete;
    const std::string& path() const { return path_; }

protected:
    void deliver(const nlohmann::json& event) override;

private:
    bool open();

    std::string path_;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace engine
