// Goods sort on its largest level (16 shelves, 45 goods), headless at 1080 x 1920 in software:
//  - the load from the request to the first frame drawn: scene data, the level object, the deal,
//    the shelves starting to fly in (goal: 30 ms or less);
//  - one frame while an item is dragged across the shelves: the pointer moves, the place under it
//    glows, the frame is drawn into the software surface, as every headless frame is with
//    TIDY_DRAW_EVERY_FRAME=1 (goal: 4 ms or less). No read-back: a window presents its frame instead.
//    With drawn:0 the same frame without drawing: the game's own share (input, drag, the glow's
//    raycast, tweens, layout).
//  - beside it, SDL's own software renderer drawing pictures of the same sizes in the same places
//    into a surface of the same size (the wall, awning and floor, 16 shelves, 45 goods, the glow,
//    the carried item, the top bar), with nothing of the game around it. Headless frames are drawn
//    by the engine's own blitter, so this is the cost of the plain SDL way, not a lower bound.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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
    for (auto _ : state) loadToFirstFrame(*bench.engine, *bench.capture, "Goods sort");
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

// A w x h picture with soft round corners and see-through outside them, as the art is.
SDL_Texture* roundedPicture(SDL_Renderer* renderer, int w, int h, Uint8 shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    const float r = float(std::min(w, h)) * 0.2f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = std::max(0.0f, std::abs(float(x) + 0.5f - float(w) / 2) - (float(w) / 2 - r));
            const float dy = std::max(0.0f, std::abs(float(y) + 0.5f - float(h) / 2) - (float(h) / 2 - r));
            const float a = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                (Uint32(a * 255) << 24) | (Uint32(shade) << 16) | (Uint32(Uint8(x)) << 8) | Uint8(y);
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return t;
}

void BM_GoodsSortDragFrameBareSdl(benchmark::State& state) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    SDL_Texture* awning = roundedPicture(renderer, 1080, 320, 200);
    SDL_Texture* floor = roundedPicture(renderer, 1080, 180, 150);
    SDL_Texture* shelf = roundedPicture(renderer, 334, 215, 220);
    SDL_Texture* item = roundedPicture(renderer, 136, 136, 90);
    SDL_Texture* glow = roundedPicture(renderer, 240, 240, 250);
    SDL_Texture* pill = roundedPicture(renderer, 290, 116, 40);
    const auto copy = [&](SDL_Texture* t, float x, float y, float w, float h) {
        const SDL_FRect to{x, y, w, h};
        SDL_RenderCopyF(renderer, t, nullptr, &to);
    };
    int i = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 255, 235, 214, 255);
        SDL_RenderClear(renderer);
        copy(awning, 0, 0, 1080, 320);
        copy(floor, 0, 1740, 1080, 180);
        for (int s = 0; s < 16; ++s) {  // three columns of shelves at scale 1, the last row one shelf
            const float x = s == 15 ? 373 : 18 + float(s % 3) * 354, y = 360 + float(s / 3) * 251;
            copy(shelf, x, y, 334, 215);
            for (int p = 0; p < 3 && s * 3 + p < 45; ++p) copy(item, x + 27 + float(p) * 94, y + 93, 92, 92);
        }
        copy(item, 35, 50, 150, 150);  // the back button
        copy(pill, 245, 62, 270, 116);
        copy(pill, 535, 62, 290, 116);
        copy(item, 560, 80, 80, 80);        // the clock
        copy(pill, 280, 75, 200, 80);       // "Level 19" and the time, drawn once into pictures
        copy(pill, 640, 75, 170, 80);
        const float t = float(i++ % 60) / 59.0f;
        copy(glow, 500, 800, 124, 124);
        copy(item, 90 + 780 * t, 1440 - 1100 * t, 120, 120);  // the carried item, lifted
        SDL_RenderPresent(renderer);
    }
    for (SDL_Texture* t : {awning, floor, shelf, item, glow, pill}) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}
BENCHMARK(BM_GoodsSortDragFrameBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace
