// The tidy-level scene "Plimsy" from the request to load it to its first frame, headless: scene
// data, the level object copied in under the background, the transition canvas already made (as
// when coming from the home menu), one frame stepped and drawn at 1080 x 1920 in software.
// Goal: 50 ms or less.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "HeadlessGame.h"
#include "platform/host/Bootstrap.h"
#include "platform/render/ScreenCapture.h"

namespace {

void BM_PlimsyLoadToFirstFrame(benchmark::State& state) {
    auto dataDir = std::filesystem::temp_directory_path() / "tidy-bench-plimsy";
    auto engine = headlessGame(dataDir);
    // The first load makes the persistent objects and warms the picture cache, as a real session has.
    engine::Bootstrap::startScene(*engine, "Plimsy");
    engine->step(1);
    auto* capture = engine->find<engine::ScreenCapture>();
    for (auto _ : state) {
        engine->scenes().load("Plimsy");
        engine->step(1);  // the switch happens after this frame
        engine->step(1);  // the new scene's first frame
        // The headless renderer draws on demand: read the frame so that it is drawn in software.
        benchmark::DoNotOptimize(capture->readScreen());
    }
    engine.reset();
    std::filesystem::remove_all(dataDir);
    engine::Log::setQuiet(false);
}
BENCHMARK(BM_PlimsyLoadToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
