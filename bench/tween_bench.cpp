// Stepping running tweens: 1,000 at once should take 50 microseconds or less per frame.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

using namespace engine;

namespace {

// The first three values are the kinds of tween and must stay 0 to 2, since Everything picks among
// them by number; the benchmark's argument is cast straight to this type.
enum class Mix { Scale, WorldMove, ValueWithUpdate, Everything };

void startTween(Mix mix, Node* node, int i, float& sink) {
    // Everything deals the kinds out in turn: i = 4 gives 4 % 3 = 1, a WorldMove. Over 1,000
    // tweens that makes 334, 333 and 333.
    switch (mix == Mix::Everything ? Mix(i % 3) : mix) {
        case Mix::Scale: Tween::scale(node, {2, 2, 2}, 1).loop(LoopType::PingPong); break;
        case Mix::WorldMove: Tween::move(node, {float(i), 100, 0}, 1).ease(Ease::Spring).loop(LoopType::PingPong); break;
        // The callback holds sink by reference, so the caller's variable has to outlive the
        // stepping.
        default: Tween::value(0, 1, 1, [&sink](float v) { sink += v; }).ease(Ease::Linear).loop(LoopType::Restart); break;
    }
}

void BM_Step1000Tweens(benchmark::State& state) {
    const Mix mix = Mix(state.range(0));
    Engine engine;
    auto* tweens = engine.emplace<TweenManager>();
    Node* parent = engine.scenes().sceneRoot().addChild("Grid");
    parent->setLocalPosition({10, 20, 0});
    float sink = 0;
    for (int i = 0; i < 1000; ++i) startTween(mix, parent->addChild("Cell"), i, sink);
    tweens->step(1 / 60.0f, 1 / 60.0f);  // every tween has started
    for (auto _ : state) {
        tweens->step(1 / 60.0f, 1 / 60.0f);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sink);
    // Reported so that a run whose tweens ended early shows up in the results.
    state.counters["tweens"] = double(tweens->liveCount());
}
BENCHMARK(BM_Step1000Tweens)->ArgName("mix")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
