// The hexagon puzzle, headless with the real scene:
//   - one frame while a shape is dragged over the board (the drag step, the fit glow of the cells it
//     would fill, the frame drawn at 1080 x 1920 in software): goal 4 ms or less; "drawn:0" is the
//     same frame without the drawing, the game's own share of it;
//   - the fit test of one shape against the board (every piece looks for the empty cell under it
//     and compares orientations), every piece tested, for the two-piece diamond and the six-piece
//     hexagon: goal 5 us;
//   - the search after every drop, whether a tray shape fits anywhere (every empty cell, every turn):
//     its worst case, a board whose lone empty cells take no shape, for the tray of three hexagons
//     the game then deals again: goal 2 ms, well inside the frame of the drop.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "HeadlessGame.h"
#include "app/SaveKeys.h"
#include "minigames/hexagon/DeleteShapes.h"
#include "minigames/hexagon/FitSearch.h"
#include "minigames/hexagon/Instantiation.h"
#include "minigames/hexagon/RaycastingAndPlacing.h"
#include "minigames/hexagon/ShapesDrag.h"
#include "platform/core/Input.h"
#include "platform/data/Templates.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/store/Prefs.h"

using namespace engine;

namespace {

struct Puzzle {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tidy-bench-hexagon";
    std::unique_ptr<Engine> engine = headlessGame(dataDir);
    DeleteShapes* game = nullptr;

    Puzzle() {
        Prefs::setInt(SaveKeys::HexaTutorial, 1);
        Bootstrap::startScene(*engine, "Hexagon Puzzle");
        engine->step(90);  // the curtain has gone, the tray is full
        game = DeleteShapes::instance;
    }
    ~Puzzle() {
        engine.reset();
        std::filesystem::remove_all(dataDir);
        Log::setQuiet(false);
    }
    void pointer(InputEvent::Type type, Vec2 at) {
        engine->input().push({type, at});
        engine->step(1);
    }
    // A copy of shape template k, held at full size over the board.
    Node* held(int k) {
        auto* spawner = game->get<Instantiation>();
        Node* shape = Templates::instantiate(*spawner->shapes[size_t(k)].get(), game->spawner.get(), false);
        shape->setActive(true);
        shape->setLocalScale(Vec3::one());
        engine->step(1);
        return shape;
    }
};

void BM_HexagonDragFrameSoftware(benchmark::State& state) {
    Puzzle puzzle;
    puzzle.engine->find<SdlRenderer>()->setDrawEveryFrame(state.range(0) != 0);
    Node* shape = puzzle.game->spawner->child(0);
    Vec2 from = shape->position().xy();
    puzzle.pointer(InputEvent::Type::PointerDown, from);
    puzzle.pointer(InputEvent::Type::PointerMove, from + Vec2{0, 60});
    // To and fro across the board, where the glow comes and goes.
    const Vec2 a{240, 1200}, b{840, 1400};
    int k = 0;
    for (auto _ : state) {
        float t = float(k++ % 60) / 59.0f;
        puzzle.pointer(InputEvent::Type::PointerMove, a + (b - a) * (k / 60 % 2 ? 1 - t : t));
    }
    puzzle.pointer(InputEvent::Type::PointerUp, b);
    state.counters["calls"] = puzzle.engine->find<SdlRenderer>()->stats().geometryCalls;
}
BENCHMARK(BM_HexagonDragFrameSoftware)->ArgName("drawn")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_HexagonFitTestOneShape(benchmark::State& state) {
    Puzzle puzzle;
    Node* shape = puzzle.held(int(state.range(0)));
    std::vector<RaycastingAndPlacing*> pieces = shape->get<ShapesDrag>()->pieces();
    // Over a few places of the board, fitting and not.
    std::vector<Vec3> places;
    for (int i = 0; i < 54; i += 5) places.push_back(puzzle.game->targetObjects[size_t(i)]->position());
    size_t p = 0;
    for (auto _ : state) {
        // Moved, as a drag step moves it: the pieces' places are worked out afresh.
        shape->setPosition(places[p]);
        p = (p + 1) % places.size();
        bool fits = true;
        for (auto* piece : pieces) {
            piece->Raycasting();
            fits = fits && piece->isPlaced;
        }
        benchmark::DoNotOptimize(fits);
    }
    state.counters["pieces"] = double(pieces.size());
}
BENCHMARK(BM_HexagonFitTestOneShape)->ArgName("template")->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_HexagonFitSearchNothingFits(benchmark::State& state) {
    Puzzle puzzle;
    // Every other cell filled: the empty ones never touch, so no shape fits anywhere.
    auto& cells = puzzle.game->targetObjects;
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->setTag(i % 2 ? "colored" : "uncolored");
    std::vector<Node*> tray{puzzle.held(4), puzzle.held(4), puzzle.held(4)};
    for (auto _ : state) {
        bool any = false;
        for (Node* shape : tray) any = any || FitSearch::fitsSomewhere(*shape, cells);
        benchmark::DoNotOptimize(any);
    }
}
BENCHMARK(BM_HexagonFitSearchNothingFits)->Unit(benchmark::kMillisecond);

}  // namespace
