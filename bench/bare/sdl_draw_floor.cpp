// The drawing floor: SDL's software renderer on a 1080 x 1920 surface clearing it and copying one
// full-screen picture, frame after frame. Prints the median milliseconds of a frame over 300 frames;
// bench/run.sh shows the game's frame times beside it.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int, char**) {
    const int w = 1080, h = 1920;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    SDL_Texture* picture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h) : nullptr;
    if (!picture) {
        std::fprintf(stderr, "bare_sdl_draw_floor: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<Uint32> pixels(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[size_t(y) * w + x] = 0xff000000u | Uint32(y * 255 / h) << 8 | Uint32(x * 255 / w);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), w * 4);
    std::vector<double> ms;
    const double tick = 1000.0 / double(SDL_GetPerformanceFrequency());
    for (int i = 0; i < 300; ++i) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_SetRenderDrawColor(renderer, 247, 239, 227, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        ms.push_back(double(SDL_GetPerformanceCounter() - start) * tick);
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    std::printf("%.3f\n", ms[ms.size() / 2]);
    return 0;
}
