// The tidy-level scene "Plimsy" from the request to load it to its first frame, headless: scene
// data, the level object copied in under the background, the transition canvas already made (as
// when coming from the home menu), one frame stepped and drawn at 1080 x 1920 in software.
// Arg: the level index (0, the study desk, goal 50 ms or less; 8, the kitchen counter, the heaviest
// level: the most nodes, three mechanics and a physics body for each crumb, goal 30 ms or less).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "HeadlessGame.h"
#include "app/SaveKeys.h"
#include "platform/host/Bootstrap.h"
#include "platform/render/ScreenCapture.h"
#include "platform/store/Prefs.h"

namespace {

void BM_PlimsyLoadToFirstFrame(benchmark::State& state) {
    auto dataDir = std::filesystem::temp_directory_path() / "tidy-bench-plimsy";
    std::filesystem::remove_all(dataDir);
    auto engine = headlessGame(dataDir);
    engine::Prefs::setInt(SaveKeys::PlimsyLevel, int(state.range(0)));
    engine::Prefs::setInt(SaveKeys::PlimsyTutorial, 1);
    // The first load makes the persistent objects and warms the picture cache, as a real session has.
    engine::Bootstrap::startScene(*engine, "Plimsy");
    engine->step(1);
    auto* capture = engine->find<engine::ScreenCapture>();
    for (auto _ : state) loadToFirstFrame(*engine, *capture, "Plimsy");
    engine.reset();
    std::filesystem::remove_all(dataDir);
    engine::Log::setQuiet(false);
}
BENCHMARK(BM_PlimsyLoadToFirstFrame)->ArgName("level")->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
