#pragma once
// The game's engine as a headless launch builds it, with a fresh data folder and a fixed seed, for
// benchmarks that measure whole scenes.
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/GlobalValues.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/Bootstrap.h"
#include "platform/render/ScreenCapture.h"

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

// A scene change as a player meets it: the load asked for, the frame after which the switch happens,
// and the new scene's first frame, read back so that the headless renderer draws it in software.
inline void loadToFirstFrame(engine::Engine& game, engine::ScreenCapture& capture, const char* scene) {
    game.scenes().load(scene);
    game.step(1);
    game.step(1);
    benchmark::DoNotOptimize(capture.readScreen());
}
