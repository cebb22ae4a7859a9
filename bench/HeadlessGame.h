#pragma once
// The game's engine as a headless launch builds it, with a fresh data folder and a fixed seed, for
// benchmarks that measure whole scenes.
#include <filesystem>
#include <memory>

#include "app/GlobalValues.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/Bootstrap.h"

inline std::unique_ptr<engine::Engine> headlessGame(const std::filesystem::path& dataFolder) {
    engine::Log::setQuiet(true);
    engine::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataFolder.string();
    options.seed = 1;
    auto game = engine::Bootstrap::build(options);
    GlobalValues::resetForNewProcess();
    return game;
}
