#pragma once
// The game's command line. Bad values give a message naming the flag; the caller prints it on
// stderr and exits with status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/services/AdsService.h"

namespace engine {

struct LaunchOptions {
    bool headless = false;       // no window; the software renderer draws off screen
    bool drive = false;          // automation driver on stdin / stdout
    bool fullscreen = false;
    bool help = false;
    bool version = false;
    std::string dataDir;         // the save store and other persistent files; empty: the user's data folder
    std::optional<uint64_t> seed;
    std::string scene = "Home";
    int windowWidth = 0, windowHeight = 0;  // 0: the largest 9:16 window the display holds
    AdAvailability ads;            // both kinds unless --ads says otherwise
    std::optional<Rect> safeArea;  // reference pixels, origin top left
    float fixedDt = 1.0f / 60.0f;  // the headless host's step
    std::string frameLog;          // a file for each frame's time (the frame benchmark); empty: none

    // Parses argv without the program name. On failure returns nothing and sets error.
    static std::optional<LaunchOptions> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage(const std::string& program);
};

}  // namespace engine
