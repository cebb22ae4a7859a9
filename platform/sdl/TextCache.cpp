#include "platform/sdl/TextCache.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/sdl/TextRasterizer.h"

namespace engine {

namespace {

uint32_t packed(Color c) {
    auto b = [](float v) { return uint32_t(std::lround(clamp01(v) * 255)); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) release(e);
}

void TextCache::release(Entry& e) {
    if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    e.picture.texture = nullptr;
    bytes_[e.kept] -= e.bytes;
}

const TextCache::Picture& TextCache::get(const DrawCommand& cmd, float scale) {
    const TextStyle& s = cmd.style;
    Color fill = s.color;
    fill.a = 1;  // alpha is applied when drawing
    int flags = (s.bold ? 1 : 0) | (s.wrap ? 2 : 0) | (s.bestFit ? 4 : 0);
    Key key{cmd.text, s.fontSize, s.bestFit ? s.minSize : 0, s.outlineWidth, packed(fill), packed(s.outlineColor),
            flags, int(s.align), cmd.boxSize.x, cmd.boxSize.y, scale};
    auto [it, added] = entries_.try_emplace(std::move(key));
    Entry& e = it->second;
    e.lastUsed = frame_;
    if (cmd.keep && !e.kept) {  // once a kept text, always (another scene may show the same words)
        bytes_[0] -= e.bytes;
        bytes_[1] += e.bytes;
        e.kept = true;
    }
    if (!added) return e.picture;

    ++drawnThisFrame_;
    TextRasterizer::Picture drawn = rasterizer_.rasterize(cmd.text, s, cmd.boxSize, scale);
    if (drawn.surface) {
        e.picture.texture = SDL_CreateTextureFromSurface(renderer_, drawn.surface.get());
        if (e.picture.texture) {
            SDL_SetTextureBlendMode(e.picture.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.picture.texture, SDL_ScaleModeLinear);
            e.picture.placement = drawn.placement;
            e.bytes = size_t(drawn.surface->w) * drawn.surface->h * 4;
            if (keepPixels_) {
                SDL_Surface* src = drawn.surface.get();
                e.picture.width = src->w, e.picture.height = src->h;
                e.picture.pixels.resize(size_t(src->w) * src->h);
                // In the headless surface's byte order (R, G, B, A), which the renderer blits.
                SDL_ConvertPixels(src->w, src->h, src->format->format, src->pixels, src->pitch, SDL_PIXELFORMAT_ABGR8888,
                                  e.picture.pixels.data(), src->w * 4);
                e.bytes *= 2;
            }
            bytes_[e.kept] += e.bytes;
        }
    }
    return e.picture;
}

void TextCache::endFrame() {
    ++frame_;
    drawnThisFrame_ = 0;
    trim(false, kBudgetBytes);
    trim(true, kKeptBudgetBytes);
}

void TextCache::trim(bool kept, size_t budget) {
    while (bytes_[kept] > budget) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.kept == kept && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end() || oldest->second.lastUsed + 1 >= frame_) return;  // everything left is on screen
        release(oldest->second);
        entries_.erase(oldest);
    }
}

}  // namespace engine
