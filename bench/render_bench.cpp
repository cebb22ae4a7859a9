// One update + render of a busy 1080 x 1920 UI frame (200 pictures, 50 texts) with the software
// renderer: 8 ms or less. Texts are drawn once and then served from the text cache, as in play.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystems.h"

using namespace engine;

namespace {

// A rounded, shaded tile in one of a few colours, as the game's item cells look.
Sprite tile(int variant) {
    const int n = 128;
    std::vector<uint8_t> px(size_t(n) * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = std::max(0.0f, std::abs(x - 63.5f) - 44), dy = std::max(0.0f, std::abs(y - 63.5f) - 44);
            float inside = clamp01(20 - std::sqrt(dx * dx + dy * dy));
            uint8_t* p = &px[(size_t(y) * n + x) * 4];
            p[0] = uint8_t(80 + 40 * variant), p[1] = uint8_t(200 - y / 2), p[2] = uint8_t(120 + 30 * variant);
            p[3] = uint8_t(255 * inside);
        }
    return makeSprite("tile" + std::to_string(variant), n, n, std::move(px));
}

struct BusyScene {
    Engine engine;
    SdlRenderer* renderer = nullptr;

    BusyScene(int images = 200, int texts = 50) {
        addUiSystems(engine);
        renderer = SdlRenderer::install(engine, SdlRenderer::createHeadless());
        renderer->setDrawEveryFrame(true);
        Node& scene = engine.scenes().sceneRoot();
        Node* cam = scene.addChild("Main Camera");
        cam->setTag("MainCamera");
        cam->add<Camera>();
        Node* canvas = scene.addChild("Canvas");
        canvas->add<Canvas>();
        Node* bg = canvas->addChild("Background");
        bg->stretchToParent();
        bg->add<Image>()->color = Color{0.98f, 0.91f, 0.82f};
        Sprite tiles[4] = {tile(0), tile(1), tile(2), tile(3)};
        for (int i = 0; i < images; ++i) {  // a 10 x 20 grid of 96-pixel cells
            Node* cell = canvas->addChild("Cell" + std::to_string(i));
            cell->setAnchors({0, 0}, {0, 0});
            cell->setSizeDelta({96, 96});
            cell->setAnchoredPosition({60 + (i % 10) * 106.0f, 60 + (i / 10) * 92.0f});
            cell->add<Image>()->sprite = tiles[i % 4];
        }
        for (int i = 0; i < texts; ++i) {
            Node* label = canvas->addChild("Label" + std::to_string(i));
            label->setAnchors({0, 0}, {0, 0});
            label->setSizeDelta({200, 60});
            label->setAnchoredPosition({110 + (i % 5) * 215.0f, 80 + (i / 5) * 185.0f});
            auto* t = label->add<Text>();
            t->text = "Level " + std::to_string(i + 1);
            t->fontSize = 40;
            t->bold = i % 2 == 0;
        }
        engine.step();  // pictures uploaded, texts drawn
    }
};

void BM_BusyUiFrameSoftware(benchmark::State& state) {
    BusyScene busy(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) busy.engine.step();
    state.counters["drawCalls"] = busy.renderer->stats().geometryCalls;
    state.counters["commands"] = double(busy.renderer->lastFrame().size());
}
// The full scene, then its pictures alone and its texts alone.
BENCHMARK(BM_BusyUiFrameSoftware)->ArgNames({"images", "texts"})->Args({200, 50})->Args({200, 0})->Args({0, 50})->Unit(benchmark::kMillisecond);

// The same frame when every text changes (a counter ticking on each label): the worst case.
void BM_BusyUiFrameAllTextsChange(benchmark::State& state) {
    BusyScene busy;
    std::vector<Text*> texts;
    busy.engine.scenes().sceneRoot().getAllInChildren(texts);
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (Text* t : texts) t->text = std::to_string(n);
        busy.engine.step();
    }
}
BENCHMARK(BM_BusyUiFrameAllTextsChange)->Unit(benchmark::kMillisecond);

}  // namespace
