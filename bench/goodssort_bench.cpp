// Goods sort on its largest level (16 shelves, 45 goods), headless at 1080 x 1920 in software:
//  - the load from the request to the first frame drawn: scene data, the level object, the deal,
//    the shelves starting to fly in (goal: 30 ms or less);
//  - one frame while an item is dragged across the shelves: the pointer moves, the place under it
//    glows, the frame is drawn into the software surface, as every headless frame is with
//    TIDY_DRAW_EVERY_FRAME=1 (goal: 4 ms or less). No read-back: a window presents its frame instead.
//    With drawn:0 the same frame without drawing: the game's own share (input, drag, the glow's
//    raycast, tweens, layout).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/SaveKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/host/Bootstrap.h"
#include "platform/render/ScreenCapture.h"
#include "platform/store/Prefs.h"
#include "HeadlessGame.h"

namespace {

constexpr int kLargestLevel = 18;

struct GoodsSortBench {
    GoodsSortBench(const char* name, bool drawEveryFrame) : dataDir(std::filesystem::temp_directory_path() / name) {
        if (drawEveryFrame) ::setenv("TIDY_DRAW_EVERY_FRAME", "1", 1);
        engine = headlessGame(dataDir);
        if (drawEveryFrame) ::unsetenv("TIDY_DRAW_EVERY_FRAME");
        engine::Prefs::setInt(SaveKeys::GoodSort, kLargestLevel);
        // The first load makes the persistent objects and warms the picture cache, as a real session has.
        engine::Bootstrap::startScene(*engine, "Goods sort");
        engine->step(1);
        capture = engine->find<engine::ScreenCapture>();
    }
    ~GoodsSortBench() {
        engine.reset();
        std::filesystem::remove_all(dataDir);
        engine::Log::setQuiet(false);
    }
    void pointer(engine::InputEvent::Type type, engine::Vec2 at) {
        engine->input().push({type, at});
        engine->step(1);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> engine;
    engine::ScreenCapture* capture = nullptr;
};

void BM_GoodsSortLargestLevelLoadToFirstFrame(benchmark::State& state) {
    GoodsSortBench bench("tidy-bench-goodssort-load", false);
    for (auto _ : state) {
        bench.engine->scenes().load("Goods sort");
        bench.engine->step(1);  // the switch happens after this frame
        bench.engine->step(1);  // the new scene's first frame
        // The headless renderer draws on demand: read the frame so that it is drawn in software.
        benchmark::DoNotOptimize(bench.capture->readScreen());
    }
}
BENCHMARK(BM_GoodsSortLargestLevelLoadToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_GoodsSortDragFrame(benchmark::State& state) {
    GoodsSortBench bench("tidy-bench-goodssort-drag", state.range(0) != 0);
    bench.engine->step(180);  // the shelves have flown in
    using T = engine::InputEvent::Type;
    engine::Node* shelf = bench.engine->scenes().findByName("Shelf0", false);
    if (!shelf || shelf->childCount() == 0) {
        state.SkipWithError("the largest level has no goods on its first shelf");
        return;
    }
    const engine::Vec2 first = shelf->child(0)->worldBounds().center();
    bench.pointer(T::PointerDown, first);
    bench.pointer(T::PointerMove, first + engine::Vec2{0, -40});
    int i = 0;
    for (auto _ : state) {
        // Back and forth over the rows of shelves.
        const float t = float(i++ % 60) / 59.0f;
        bench.pointer(T::PointerMove, engine::Vec2{150 + 780 * t, 1500 - 1100 * t});
    }
    bench.pointer(T::PointerUp, first);
}
BENCHMARK(BM_GoodsSortDragFrame)->ArgName("drawn")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
