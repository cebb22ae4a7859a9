#pragma once
// Builds the engine for a launch: every subsystem and service, in the order the frame needs them.
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/host/LaunchOptions.h"

namespace engine {

class Bootstrap {
public:
    static std::unique_ptr<Engine> build(const LaunchOptions& options);
    // Loads the first scene at once, before any frame; false (and a log line) when it cannot be built.
    static bool startScene(Engine& engine, const std::string& name);
    // The end of the process once the game is over: the save store's last values are committed and
    // its file closed, output flushed; then the process ends with `status` at once, leaving the
    // window, pictures, fonts, threads and heap to the system. Only builds that check the teardown
    // for leaks (TIDY_FULL_TEARDOWN) return `status`, for everything to be taken apart in order.
    static int leave(Engine& engine, int status);
};

}  // namespace engine
