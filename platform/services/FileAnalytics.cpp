/*
 * Appends each delivered event to a JSON-lines file that is opened on the first event. After the
 * first failure to open or write, failed_ stays set and later events skip the file.
 */
#include "platform/services/FileAnalytics.h"

#include <chrono>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace engine {

FileAnalytics::FileAnalytics(std::string dataFolder) : path_(Files::join(dataFolder, "analytics.jsonl")) {}

void FileAnalytics::deliver(const nlohmann::json& event) {
    if (failed_) return;
    if (!out_.is_open()) {
        auto folder = std::filesystem::path(path_).parent_path();
        if (folder.empty() || Files::createFolder(folder.string())) out_.open(path_, std::ios::app | std::ios::binary);
        if (!out_.is_open()) {
            failed_ = true;
            Log::error("Analytics: cannot open " + path_ + "; events are kept in memory only");
            return;
        }
    }
    // The time, in milliseconds since the Unix epoch, goes into a copy, so the event kept in
    // memory has no "time" field.
    nlohmann::json line = event;
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    // The replace handler substitutes invalid UTF-8 in a text; the default handler would throw.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
    if (!out_) {
        failed_ = true;
        Log::error("Analytics: writing " + path_ + " failed; events are kept in memory only");
    }
}

}  // namespace engine
