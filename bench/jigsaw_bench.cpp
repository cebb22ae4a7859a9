// The hexa jigsaw "JigsawGame", headless at 1080 x 1920 in software:
//  - set-up from the request to load the scene to its first frame drawn: scene data, the layout
//    file read and checked, board, picture copies and tray built (goal: 30 ms or less);
//  - one frame while a piece is dragged across the board: the input, the piece following the
//    pointer, and the frame drawn with every cell's part of the picture into the software surface,
//    as every headless frame is with TIDY_DRAW_EVERY_FRAME=1 (goal: 4 ms). No read-back: a window
//    presents its frame instead.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "HeadlessGame.h"
#include "minigames/jigsaw/DiagramCreation.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/render/ScreenCapture.h"

namespace {

void BM_JigsawLoadToFirstFrame(benchmark::State& state) {
    auto dataDir = std::filesystem::temp_directory_path() / "tidy-bench-jigsaw-load";
    auto engine = headlessGame(dataDir);
    // The first load makes the persistent objects, copies the layout file and warms the picture cache.
    engine::Bootstrap::startScene(*engine, "JigsawGame");
    engine->step(1);
    auto* capture = engine->find<engine::ScreenCapture>();
    for (auto _ : state) loadToFirstFrame(*engine, *capture, "JigsawGame");
    engine.reset();
    std::filesystem::remove_all(dataDir);
    engine::Log::setQuiet(false);
}
BENCHMARK(BM_JigsawLoadToFirstFrame)->Unit(benchmark::kMillisecond);

// A game drawn every frame, past the loading curtain and the tray freeze.
std::unique_ptr<engine::Engine> drawnGame(const std::filesystem::path& dataDir) {
    ::setenv("TIDY_DRAW_EVERY_FRAME", "1", 1);
    auto engine = headlessGame(dataDir);
    ::unsetenv("TIDY_DRAW_EVERY_FRAME");
    engine::Bootstrap::startScene(*engine, "JigsawGame");
    engine->step(90);
    return engine;
}

void BM_JigsawDragFrame(benchmark::State& state) {
    auto dataDir = std::filesystem::temp_directory_path() / "tidy-bench-jigsaw-drag";
    auto engine = drawnGame(dataDir);
    // The largest piece on the board's middle, held by the pointer.
    engine::Node* held = nullptr;
    for (auto& weak : DiagramCreation::colorBackgroundObject)
        if (weak && (!held || weak->childCount() > held->childCount())) held = weak.get();
    if (!held) {
        state.SkipWithError("no piece in the tray");
        return;
    }
    engine::Vec3 grip = held->child(0)->position();
    engine->input().push({engine::InputEvent::Type::PointerDown, {grip.x, grip.y}});
    engine->step(1);
    int i = 0;
    for (auto _ : state) {
        float t = float(i++ % 60) / 60;
        engine->input().push({engine::InputEvent::Type::PointerMove, {200 + 680 * t, 900 + 500 * t}});
        engine->step(1);
    }
    engine.reset();
    std::filesystem::remove_all(dataDir);
    engine::Log::setQuiet(false);
}
BENCHMARK(BM_JigsawDragFrame)->Unit(benchmark::kMillisecond);

// The same frame with nothing held, for comparison: the board and tray at rest.
void BM_JigsawRestingFrame(benchmark::State& state) {
    auto dataDir = std::filesystem::temp_directory_path() / "tidy-bench-jigsaw-rest";
    auto engine = drawnGame(dataDir);
    for (auto _ : state) engine->step(1);
    engine.reset();
    std::filesystem::remove_all(dataDir);
    engine::Log::setQuiet(false);
}
BENCHMARK(BM_JigsawRestingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
