// Drawing the game's texts into pictures (TextRasterizer) in each hinting mode: the first time
// (fonts opened, no glyph rendered yet, as a scene's first frame meets them) and again with the
// fonts' glyphs warm. The mode the game uses is chosen by these figures and by look (README).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextRasterizer.h"

using namespace engine;

namespace {

struct GameText {
    std::string text;
    TextStyle style;
    Vec2 box;
};

Color hex(uint32_t rgb) { return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1}; }

// Home's title and tagline, a panel's heading and cells, level buttons, a play scene's hint.
std::vector<GameText> gameTexts() {
    auto style = [](float size, bool bold, uint32_t color, float outline = 0) {
        TextStyle s;
        s.fontSize = size;
        s.bold = bold;
        s.color = hex(color);
        s.wrap = false;
        if (outline > 0) s.outlineColor = hex(0x5E45C4), s.outlineWidth = outline;
        return s;
    };
    TextStyle hint = style(44, false, 0x3D3A5C);
    hint.wrap = true;
    return {{"Tidy Up", style(124, true, 0xFFFFFF, 7), {640, 170}},
            {"Everything in its place", style(56, true, 0x3D3A5C), {900, 80}},
            {"Mini Games", style(78, true, 0xFFFFFF, 5), {700, 110}},
            {"Hexagon Puzzle", style(48, true, 0x3D3A5C), {380, 70}},
            {"Level 12", style(50, true, 0xFFFFFF), {260, 70}},
            {"Tap the cells that do not belong to the picture", hint, {860, 160}}};
}

void rasterizeAll(TextRasterizer& text, const std::vector<GameText>& texts) {
    for (auto& t : texts) benchmark::DoNotOptimize(text.rasterize(t.text, t.style, t.box, 1).surface);
}

void BM_TextFirstDraw(benchmark::State& state) {
    Log::setQuiet(true);
    auto texts = gameTexts();
    for (auto _ : state) {
        FontLibrary fonts(FontLibrary::Hinting(state.range(0)));
        TextRasterizer text(fonts);
        rasterizeAll(text, texts);
    }
    state.SetItemsProcessed(int64_t(state.iterations() * texts.size()));
}

void BM_TextWarmGlyphs(benchmark::State& state) {
    Log::setQuiet(true);
    auto texts = gameTexts();
    FontLibrary fonts(FontLibrary::Hinting(state.range(0)));
    TextRasterizer text(fonts);
    rasterizeAll(text, texts);
    for (auto _ : state) rasterizeAll(text, texts);
    state.SetItemsProcessed(int64_t(state.iterations() * texts.size()));
}

}  // namespace

// 0 normal, 1 light, 2 mono, 3 none.
BENCHMARK(BM_TextFirstDraw)->ArgName("hinting")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextWarmGlyphs)->ArgName("hinting")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
