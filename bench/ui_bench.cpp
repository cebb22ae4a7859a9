// UI hot paths: hit-testing the busiest grid (12 x 12 odd-one-out cells) and one frame of update +
// layout of a 500-node UI scene.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystems.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Every panel carries an Image, so the scenes built from it have something to draw and to hit at
// each node.
Node* panel(Node* parent, const std::string& name, Vec2 size) {
    Node* n = parent->addChild(name);
    n->setSizeDelta(size);
    n->add<Image>();
    return n;
}

// A full-screen background, a header, and a 12 x 12 grid of cells (image, button, letter).
Node* buildGrid(Node* canvas) {
    Node* background = panel(canvas, "Background", {1080, 1920});
    background->stretchToParent();
    panel(canvas, "Header", {1080, 200})->setAnchoredPosition({0, 860});
    Node* grid = panel(canvas, "Grid", {1020, 1020});
    auto* layout = grid->add<GridLayoutGroup>();
    layout->cellSize = {80, 80};
    // Twelve cells of 80 and eleven gaps of 5 take 960 + 55 = 1015, which fits the grid's 1020 in
    // both directions.
    layout->spacing = {5, 5};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 12;
    layout->childAlignment = Alignment::MiddleCenter;
    for (int i = 0; i < 144; ++i) {
        Node* cell = panel(grid, std::to_string(i), {80, 80});
        cell->add<Button>();
        Node* letter = cell->addChild("Letter");
        letter->stretchToParent();
        auto* t = letter->add<Text>();
        t->text = "E";
        // The letter is stretched over its whole cell, so as a raycast target it would compete
        // with the button beneath it for each hit.
        t->raycastTarget = false;
    }
    return grid;
}

void BM_HitTestGridOfButtons(benchmark::State& state) {
    Engine engine;
    addUiSystems(engine);
    Node* canvas = engine.scenes().sceneRoot().addChild("Canvas");
    canvas->add<Canvas>();
    Node* grid = buildGrid(canvas);
    // The layout has to run before the cell centres are read below; until then the cells do not
    // stand at their grid places.
    engine.step(1);
    std::vector<Vec2> points;
    // Every seventh cell, 0, 7, 14 up to 140, gives 21 points. As 7 and 12 share no factor, the
    // points spread over all the columns instead of lining up in a few.
    for (size_t i = 0; i < grid->childCount(); i += 7) points.push_back(grid->child(i)->worldBounds().center());
    EventSystem* events = engine.find<EventSystem>();
    size_t k = 0;
    for (auto _ : state) {
        Node* hit = events->raycast(points[k]);
        benchmark::DoNotOptimize(hit);
        // Walks the points in a circle, so 20 is followed by 0 and successive raycasts aim at
        // different cells.
        k = (k + 1) % points.size();
    }
}
BENCHMARK(BM_HitTestGridOfButtons);

// Home-like screen: panels with canvas groups, a scroll list of rows (vertical layout), a grid of
// cells with texts: 500 nodes.
void BM_UpdateAndLayout500Nodes(benchmark::State& state) {
    Engine engine;
    addUiSystems(engine);
    Node* canvas = engine.scenes().sceneRoot().addChild("Canvas");
    canvas->add<Canvas>();
    // Counted by hand along with each node made; the canvas is the first.
    int nodes = 1;
    Node* list = panel(canvas, "List", {1000, 1600});
    list->add<CanvasGroup>();
    list->add<VerticalLayoutGroup>()->spacing = 10;
    ++nodes;
    for (int row = 0; row < 40; ++row) {
        Node* r = panel(list, "Row" + std::to_string(row), {1000, 120});
        auto* grid = r->add<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 5;
        ++nodes;
        // A cell adds two nodes, itself and its label, so the limit keeps the total from passing
        // 500: from 497 one more cell gives 499.
        for (int c = 0; c < 5 && nodes < 498; ++c) {
            Node* cell = panel(r, "Cell", {100, 100});
            cell->add<Button>();
            Node* label = cell->addChild("Label");
            label->stretchToParent();
            // Numbers run on across the rows: row 2, column 3 gives 2 * 5 + 3 + 1 = 14.
            label->add<Text>()->text = std::to_string(row * 5 + c + 1);
            nodes += 2;
        }
    }
    // Canvas and list make 2, and 40 rows of 1 + 5 * 2 nodes make 440, so 58 fillers bring the
    // total to 500.
    while (nodes < 500) { panel(canvas, "Filler", {10, 10}); ++nodes; }
    // The first step is left out of the timing, as it handles a scene that has just been built;
    // the timed steps then run with no change made to the scene between them.
    engine.step(1);
    for (auto _ : state) engine.step(1);
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_UpdateAndLayout500Nodes);

}  // namespace
