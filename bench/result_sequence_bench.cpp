// One frame of the level result's staged sequence at 1080 x 1920 in software: the transition canvas
// from its template, "OnComplete" run, and the frames from 2.25 s to 3.25 s measured (update +
// render through the game's renderer), while the stars pop, the face fades in, the banner settles
// and the Home button grows. Arg 0: the canvas over an empty scene; arg 1: over the tidy-level scene
// it finishes in play. Goal: 8 ms or less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/TransitionEffect.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Templates.h"
#include "HeadlessGame.h"
#include "platform/host/Bootstrap.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

constexpr int kFirstFrame = 135;  // 2.25 s at 60 frames a second
constexpr int kLastFrame = 195;   // 3.25 s
constexpr int kSettled = 300;     // 5 s: every step of the sequence has run

void BM_ResultSequenceFrame(benchmark::State& state) {
    auto dataDir = std::filesystem::temp_directory_path() / "tidy-bench-result";
    auto engine = headlessGame(dataDir);
    const bool overLevel = state.range(0) == 1;
    if (overLevel) {
        engine::Bootstrap::startScene(*engine, "Plimsy");  // makes the canvas as a direct launch does
    } else {
        engine::Node* canvas = engine::Templates::instantiate("Templates/TransCanvas", nullptr);
        if (canvas) engine->scenes().keepAcrossLoads(*canvas);
    }
    engine->find<engine::SdlRenderer>()->setDrawEveryFrame(true);
    engine->step(kSettled);  // curtain gone, pictures uploaded
    TransitionEffect* effect = TransitionEffect::instance;
    if (!effect) {
        state.SkipWithError("no transition canvas");
        return;
    }
    effect->setLevelIcon(12);  // a level picture to show, as after level index 0

    int frame = kLastFrame;
    for (auto _ : state) {
        if (frame == kLastFrame) {
            engine->step(kSettled - kLastFrame);
            effect->EffectType("OnComplete");
            engine->step(kFirstFrame);
            frame = kFirstFrame;
        }
        auto start = std::chrono::steady_clock::now();
        engine->step(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    state.counters["drawCalls"] = double(engine->find<engine::SdlRenderer>()->stats().geometryCalls);
    engine.reset();
    std::filesystem::remove_all(dataDir);
    engine::Log::setQuiet(false);
}
BENCHMARK(BM_ResultSequenceFrame)->ArgName("overLevel")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
