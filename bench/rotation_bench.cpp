// One frame of a turning level while the player turns a piece, at 1080 x 1920 in software, every
// frame drawn: the finger carried a few degrees round the piece's centre each frame (input, the
// piece's turn, the physics point test, the render). Arg: the level (4, four rings of a plate; 5,
// nine tiles of a harbour). Goal: 4 ms or less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "HeadlessGame.h"
#include "app/SaveKeys.h"
#include "levels/rotation/RotatorGameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/host/Bootstrap.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/store/Prefs.h"

namespace {

void BM_RotationTurnFrame(benchmark::State& state) {
    const int level = int(state.range(0));
    auto dataDir = std::filesystem::temp_directory_path() / "tidy-bench-rotation";
    std::filesystem::remove_all(dataDir);
    auto engine = headlessGame(dataDir);
    engine::Prefs::setInt(SaveKeys::RotationLevel, level);
    engine::Prefs::setInt(SaveKeys::RotationTutorial, 1);
    engine::Bootstrap::startScene(*engine, "RotationLevel");
    engine->find<engine::SdlRenderer>()->setDrawEveryFrame(true);
    engine->step(300);  // slid onto the frame, popped in, curtain gone
    RotatorGameController* controller = RotatorGameController::find();
    if (!controller || !controller->CurrentLevel) {
        state.SkipWithError("no rotation level");
        return;
    }
    // The innermost ring, or the middle tile: a piece the finger can hold at 60 px from its centre.
    engine::Node* piece = controller->CurrentLevel->child(controller->CurrentLevel->childCount() / 2);
    const engine::Vec2 centre = piece->position().xy();
    auto at = [&](float degrees) {
        const float a = degrees / 57.29578f;
        return engine::Vec2{centre.x + 60 * std::cos(a), centre.y + 60 * std::sin(a)};
    };
    float degrees = 0;
    engine->input().push({engine::InputEvent::Type::PointerDown, at(degrees)});
    engine->step(1);

    for (auto _ : state) {
        degrees += 3;  // never reaches upright for long: the turn goes on round and round
        engine->input().push({engine::InputEvent::Type::PointerMove, at(degrees)});
        auto start = std::chrono::steady_clock::now();
        engine->step(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["drawCalls"] = double(engine->find<engine::SdlRenderer>()->stats().geometryCalls);
    engine.reset();
    std::filesystem::remove_all(dataDir);
    engine::Log::setQuiet(false);
}

}  // namespace

BENCHMARK(BM_RotationTurnFrame)->ArgName("level")->Arg(4)->Arg(5)->UseManualTime()->Unit(benchmark::kMillisecond);
