// One frame of a wiping level while the cloth is carried over the stains, at 1080 x 1920 in
// software, every frame drawn: each frame the finger moves onto the next stain still showing, so
// every frame is a pass (input, the cloth following, the pointer entering a stain, its fade, the
// wipe sound, the render). The bathroom mirror: six stains, a duck and a lotion bottle moved off
// them first. When the mirror is clean the level is loaded again, outside the measured time.
// Arg drawn: 1 draws every frame (goal: 4 ms or less); 0 leaves the drawing out, for the game's own
// share of the frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "HeadlessGame.h"
#include "app/SaveKeys.h"
#include "levels/FootPrintCleaning/CleaningStains.h"
#include "levels/FootPrintCleaning/ClothDrag.h"
#include "levels/FootPrintCleaning/ItemDrag.h"
#include "levels/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/host/Bootstrap.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kMirrorIndex = 11;  // level index of the bathroom mirror (model id 34)

using engine::InputEvent;
using engine::Vec2;

class WipingMirror {
public:
    explicit WipingMirror(engine::Engine& engine) : engine_(engine) {}

    // Loads the level afresh, moves the free things off the stains and takes hold of the cloth.
    bool start() {
        if (held_) push(InputEvent::Type::PointerUp, kAside);
        held_ = false;
        engine_.scenes().load("Plimsy");
        engine_.step(300);  // curtain, slide-in, pop-in
        GameController* gc = GameController::find();
        if (!gc || !gc->CurrentLevel) return false;
        engine::Node& level = *gc->CurrentLevel;
        std::vector<FootPrintCleaning::ItemDrag*> free;
        level.getAllInChildren(free);
        for (auto* thing : free) drag(thing->node().position().xy(), kAside);
        stains_.clear();
        level.getAllInChildren(stains_);
        auto* cloth = level.getInChildren<FootPrintCleaning::ClothDrag>();
        if (stains_.empty() || !cloth) return false;
        Vec2 rest = cloth->node().position().xy();
        push(InputEvent::Type::PointerDown, rest);
        push(InputEvent::Type::PointerMove, rest + Vec2{0, 40});
        held_ = true;
        next_ = 0;
        return true;
    }

    // Where the next pass goes: the next stain still showing, or nowhere once all are gone.
    bool nextStain(Vec2& at) {
        for (size_t tried = 0; tried < stains_.size(); ++tried) {
            auto* stain = stains_[next_];
            next_ = (next_ + 1) % stains_.size();
            auto* image = stain->get<engine::Image>();
            if (image && image->color.a > 0.001f) {
                at = stain->node().position().xy();
                return true;
            }
        }
        return false;
    }

    void pass(Vec2 at) { engine_.input().push({InputEvent::Type::PointerMove, at}); }

private:
    static constexpr Vec2 kAside{540, 100};  // the floor band below the mirror

    void push(InputEvent::Type type, Vec2 at) {
        engine_.input().push({type, at});
        engine_.step(1);
    }
    void drag(Vec2 from, Vec2 to) {
        push(InputEvent::Type::PointerDown, from);
        for (int i = 1; i <= 8; ++i) push(InputEvent::Type::PointerMove, from + (to - from) * (float(i) / 8));
        push(InputEvent::Type::PointerUp, to);
    }

    engine::Engine& engine_;
    std::vector<FootPrintCleaning::CleaningStains*> stains_;
    size_t next_ = 0;
    bool held_ = false;
};

void BM_TidyWipeFrame(benchmark::State& state) {
    auto dataDir = std::filesystem::temp_directory_path() / "tidy-bench-wipe";
    std::filesystem::remove_all(dataDir);
    auto engine = headlessGame(dataDir);
    engine::Prefs::setInt(SaveKeys::PlimsyLevel, kMirrorIndex);
    engine::Prefs::setInt(SaveKeys::PlimsyTutorial, 1);
    engine::Bootstrap::startScene(*engine, "Plimsy");
    engine->step(1);
    auto* renderer = engine->find<engine::SdlRenderer>();
    const bool drawn = state.range(0) != 0;
    WipingMirror mirror(*engine);
    if (!mirror.start()) {
        state.SkipWithError("no mirror with stains and a cloth");
        return;
    }
    renderer->setDrawEveryFrame(drawn);
    int reloads = 0;
    for (auto _ : state) {
        Vec2 at;
        if (!mirror.nextStain(at)) {
            renderer->setDrawEveryFrame(false);
            engine::Prefs::setInt(SaveKeys::PlimsyLevel, kMirrorIndex);
            if (!mirror.start() || !mirror.nextStain(at)) {
                state.SkipWithError("the mirror did not load again");
                break;
            }
            renderer->setDrawEveryFrame(drawn);
            ++reloads;
        }
        mirror.pass(at);
        auto begin = std::chrono::steady_clock::now();
        engine->step(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    state.counters["reloads"] = reloads;
    engine.reset();
    std::filesystem::remove_all(dataDir);
    engine::Log::setQuiet(false);
}

}  // namespace

BENCHMARK(BM_TidyWipeFrame)->ArgName("drawn")->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// Undrawn frames are so short that a timed run would spend its time reloading the level.
BENCHMARK(BM_TidyWipeFrame)->ArgName("drawn")->Arg(0)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);
