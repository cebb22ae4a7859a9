#pragma once
// Drawing one colour emoji into a picture at build time, shared by the tools that bake emoji art.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/resources/BakedPicture.h"

namespace emoji {

constexpr int kNativeSize = 109;  // Noto Color Emoji is a bitmap font: its one strike renders at this size

// Renders the text, trims it to its visible pixels and centres it on a square canvas of `canvas`
// pixels (RGBA rows, transparent around the glyph).
inline bool renderCentred(TTF_Font* font, const std::string& text, int canvas, std::vector<uint8_t>& rgbaOut,
                          std::string& error) {
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyph) { error = TTF_GetError(); return false; }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(glyph);
    if (!rgba) { error = SDL_GetError(); return false; }
    auto at = [&](int x, int y) { return static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (at(x, y)[3] > 0) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    const bool ok = x1 >= 0 && x1 - x0 + 1 <= canvas && y1 - y0 + 1 <= canvas;
    if (ok) {
        rgbaOut.assign(size_t(canvas) * canvas * 4, 0);
        const int dx = (canvas - (x1 - x0 + 1)) / 2 - x0, dy = (canvas - (y1 - y0 + 1)) / 2 - y0;
        for (int y = y0; y <= y1; ++y)
            std::memcpy(&rgbaOut[(size_t(y + dy) * canvas + x0 + dx) * 4], at(x0, y), size_t(x1 - x0 + 1) * 4);
    } else {
        error = x1 < 0 ? "renders nothing visible" : "renders larger than the canvas";
    }
    SDL_FreeSurface(rgba);
    return ok;
}

// Writes RGBA rows in the picture form the game reads; a failure is reported under the tool's name.
inline bool savePicture(const std::vector<uint8_t>& rgba, int width, int height, const std::filesystem::path& file,
                        const char* tool) {
    const bool ok = engine::BakedPicture::write(file.string(), width, height, rgba.data());
    if (!ok) std::fprintf(stderr, "%s: could not write %s\n", tool, file.string().c_str());
    return ok;
}

}  // namespace emoji
