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
};

}  // namespace engine
