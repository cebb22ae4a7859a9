/*
 * Writes log lines to stderr and copies them into the active capture. Captures nest: each one
 * saves its predecessor and restores it when destroyed, so they must end in reverse order.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace engine {

static bool gQuiet = false;

Log::Capture*& Log::currentCapture() {
    static Capture* capture = nullptr;
    return capture;
}

void Log::setQuiet(bool quiet) { gQuiet = quiet; }

void Log::write(LogLevel level, std::string_view text) {
    // Comes before the quiet check, so a capture still receives text that quiet mode hides.
    if (Capture* c = currentCapture()) c->lines_.emplace_back(text);
    if (gQuiet) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
}

Log::Capture::Capture() : previous_(currentCapture()) { currentCapture() = this; }
Log::Capture::~Capture() { currentCapture() = previous_; }

bool Log::Capture::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
