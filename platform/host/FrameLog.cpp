/*
 * Writes frame times to a text file, one flushed-on-close stream per FrameLog.
 */
#include "platform/host/FrameLog.h"

#include <cstdio>

#include "platform/core/Log.h"

namespace engine {

std::unique_ptr<FrameLog> FrameLog::open(const std::string& file) {
    // Truncating drops the lines of an earlier run.
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        Log::error("frame log: \"" + file + "\" cannot be written; frame times are not recorded");
        return nullptr;
    }
    return std::unique_ptr<FrameLog>(new FrameLog(std::move(out)));
}

void FrameLog::record(uint64_t frame, double milliseconds, const std::string& scene) {
    char ms[32];
    // Fixed to three decimals whatever the size: 16.66667 is written as 16.667.
    std::snprintf(ms, sizeof ms, "%.3f", milliseconds);
    out_ << frame << ' ' << ms << ' ' << scene << '\n';
}

}  // namespace engine
