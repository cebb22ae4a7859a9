// Odd one out at its busiest: the 12 x 12 grid of grid 40 (144 cells, four odd). Arg 0 a letter grid,
// arg 1 a picture grid.
//  - BM_OddOneOutBuildLargestGrid: building the grid (content drawn, 144 cells copied from the
//    template, odd cells marked, entrance tweens started). Goal: 2 ms or less.
//  - BM_OddOneOutLargestGridFrame: one frame of the settled grid at 1080 x 1920 in software (update,
//    layout and render through the game's renderer). Goal: 4 ms or less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "HeadlessGame.h"
#include "app/SaveKeys.h"
#include "minigames/oddoneout/OddOneOut.h"
#include "platform/core/Engine.h"
#include "platform/host/Bootstrap.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/store/Prefs.h"

namespace {

struct OddOneOutScene {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tidy-bench-oddoneout";
    std::unique_ptr<engine::Engine> engine = headlessGame(dataDir);
    OddOneOut* game = nullptr;

    explicit OddOneOutScene(bool pictures) {
        engine::Prefs::setInt(SaveKeys::OddOneTutorial, 1);
        engine::Bootstrap::startScene(*engine, "OddOneOut");
        engine->find<engine::SdlRenderer>()->setDrawEveryFrame(true);
        engine->step(2);
        engine::Node* node = engine->scenes().findByName("CheerText", true);
        game = node ? node->get<OddOneOut>() : nullptr;
        if (!game) return;
        game->tapClick();
        do build();
        while (game->isTextureMode != pictures);
    }
    ~OddOneOutScene() {
        engine.reset();
        std::filesystem::remove_all(dataDir);
        engine::Log::setQuiet(false);
    }
    void clear() {
        for (auto& cell : game->gridParent->children()) engine::destroy(cell.get());
        engine->step(1);
    }
    void build() {
        clear();
        game->currLevel = 40;
        game->awakeDeeds();
    }
};

void BM_OddOneOutBuildLargestGrid(benchmark::State& state) {
    OddOneOutScene scene(state.range(0) == 1);
    if (!scene.game) return state.SkipWithError("no odd-one-out controller");
    const bool pictures = scene.game->isTextureMode;
    for (auto _ : state) {
        state.PauseTiming();
        scene.clear();
        scene.game->currLevel = 40;
        scene.game->isTextureMode = pictures;
        state.ResumeTiming();
        scene.game->awakeDeeds();
        benchmark::DoNotOptimize(scene.game->gridParent->childCount());
    }
    state.counters["cells"] = double(scene.game->gridParent->childCount());
}
BENCHMARK(BM_OddOneOutBuildLargestGrid)->ArgName("pictures")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OddOneOutLargestGridFrame(benchmark::State& state) {
    OddOneOutScene scene(state.range(0) == 1);
    if (!scene.game) return state.SkipWithError("no odd-one-out controller");
    scene.game->TimeCount = scene.game->TotalTime = 3600;  // the clock never runs out here
    scene.engine->step(600);  // every cell has grown in, pictures and letters are uploaded
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        scene.engine->step(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["cells"] = double(scene.game->gridParent->childCount());
    state.counters["drawCalls"] = double(scene.engine->find<engine::SdlRenderer>()->stats().geometryCalls);
}
BENCHMARK(BM_OddOneOutLargestGridFrame)->ArgName("pictures")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
