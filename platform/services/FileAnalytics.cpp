#include "platform/services/FileAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace engine {

FileAnalytics::FileAnalytics(std::string dataFolder) : path_(Files::join(dataFolder, "analytics.jsonl")) {}

FileAnalytics::~FileAnalytics() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileAnalytics::open() {
    auto folder = std::filesystem::path(path_).parent_path();
    if (path_.empty() || (!folder.empty() && !Files::createFolder(folder.string()))) {
        Log::error("Analytics: no folder for " + path_ + "; events are kept in memory only");
        return false;
    }
    // O_NOFOLLOW: a link in the file's place is refused rather than followed out of the folder;
    // O_NONBLOCK: a pipe in its place cannot hold the open up (and is refused below).
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::error("Analytics: cannot open " + path_ + " (" + std::strerror(errno) + "); events are kept in memory only");
        return false;
    }
    struct stat st;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        Log::error("Analytics: " + path_ + " is not a regular file; events are kept in memory only");
        return false;
    }
    return true;
}

void FileAnalytics::deliver(const nlohmann::json& event) {
    if (failed_) return;
    if (fd_ < 0 && !open()) {
        failed_ = true;
        return;
    }
    nlohmann::json line = event;
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // One write per line: appended whole, never interleaved with another writer's line.
    ssize_t n;
    do n = ::write(fd_, text.data(), text.size());
    while (n < 0 && errno == EINTR);
    if (n != ssize_t(text.size())) {
        failed_ = true;
        Log::error("Analytics: writing " + path_ + " failed (" + (n < 0 ? std::strerror(errno) : "short write") +
                   "); events are kept in memory only");
    }
}

}  // namespace engine
