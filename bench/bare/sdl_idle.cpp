// The floor for the idle home menu: a 540 x 960 window on SDL's renderer that copies one full-window
// picture and presents it 60 times a second, sleeping between frames, until it is killed.
// bench/run.sh measures the share of a core it takes beside the game's idle home menu.
#include <SDL.h>

#include <cstdio>
#include <vector>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_idle: %s\n", SDL_GetError());
        return 1;
    }
    const int w = 540, h = 960;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* picture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h) : nullptr;
    if (!picture) {
        std::fprintf(stderr, "bare_sdl_idle: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<Uint32> pixels(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[size_t(y) * w + x] = 0xff000000u | Uint32(x * 255 / w) << 16 | Uint32(y * 255 / h) << 8 | 0xe3;
    SDL_UpdateTexture(picture, nullptr, pixels.data(), w * 4);
    const Uint64 frequency = SDL_GetPerformanceFrequency(), period = frequency / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    for (;;) {
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_QUIT) return 0;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        next += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (next > now) SDL_Delay(Uint32((next - now) * 1000 / frequency));
        else next = now;
    }
}
