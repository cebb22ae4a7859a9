/*
 * Keeps rasterised texts in a map keyed by what affects their look, as pixels or as SDL textures.
 * A lookup draws a missing text at once, while prepare queues it for endFrame, which draws from
 * the queue within a time slice and then trims. Two byte tallies, for kept and other pictures, are
 * updated whenever pixels or textures are added, moved or released, and trimming relies on them.
 * The frame counter stamped on pictures tells which were used recently; endFrame has to run once a
 * frame for that to hold.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/sdl/TextRasterizer.h"

namespace engine {

namespace {

// Colours that round to the same 8 bits share a key: (1, 0.5, 0, 1) becomes 0xFF8000FF.
uint32_t packed(Color c) {
    auto b = [](float v) { return uint32_t(std::lround(clamp01(v) * 255)); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

}  // namespace

TextCache::~TextCache() {
    // Textures belong to the SDL renderer, so the cache must be destroyed while that renderer
    // still exists.
    for (auto& [key, p] : entries_) release(p);
}

// Leaves the entry in the map; a caller that goes on using the cache erases it afterwards, or its
// bytes would be subtracted twice.
void TextCache::release(Picture& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
    bytes_[p.kept] -= p.bytes;
}

TextCache::Key TextCache::keyOf(const DrawCommand& cmd, float scale) {
    const TextStyle& s = cmd.style;
    Color fill = s.color;
    fill.a = 1;  // alpha is applied when drawing
    int flags = (s.bold ? 1 : 0) | (s.wrap ? 2 : 0) | (s.bestFit ? 4 : 0);
    // minSize counts only with best fit, so otherwise texts differing in it alone share a picture.
    Key key{cmd.text, s.fontSize, s.bestFit ? s.minSize : 0, s.outlineWidth, packed(fill), packed(s.outlineColor),
            flags, int(s.align), cmd.boxSize.x, cmd.boxSize.y, scale};
    return key;
}

void TextCache::markKept(Picture& p) {
    if (p.kept) return;  // once a kept text, always (another scene may show the same words)
    bytes_[0] -= p.bytes;
    bytes_[1] += p.bytes;
    p.kept = true;
}

const TextCache::Picture& TextCache::get(const DrawCommand& cmd, float scale) {
    auto [it, added] = entries_.try_emplace(keyOf(cmd, scale));
    Picture& p = it->second;
    p.lastUsed = frame_;
    // Marked before drawing, so that draw adds the new bytes to the right tally; a new picture
    // still has 0 bytes to move.
    if (cmd.keep) markKept(p);
    // A text that came out empty stays in the map too, so it is not rasterised again at each
    // lookup.
    if (!added) return p;
    ++drawnThisFrame_;
    return draw(p, cmd, scale);
}

TextCache::Picture& TextCache::draw(Picture& p, const DrawCommand& cmd, float scale) {
    const auto start = std::chrono::steady_clock::now();
    TextRasterizer::Picture drawn = rasterizer_.rasterize(cmd.text, cmd.style, cmd.boxSize, scale);
    if (SDL_Surface* src = drawn.surface.get()) {
        p.placement = drawn.placement;
        p.width = src->w, p.height = src->h;
        if (keepPixels_) {
            p.pixels.resize(size_t(src->w) * src->h);
            // In the headless surface's byte order (R, G, B, A), which the renderer blits.
            SDL_ConvertPixels(src->w, src->h, src->format->format, src->pixels, src->pitch, SDL_PIXELFORMAT_ABGR8888,
                              p.pixels.data(), src->w * 4);
            p.bytes = p.pixels.size() * 4;
            bytes_[p.kept] += p.bytes;
        } else {
            p.texture = SDL_CreateTextureFromSurface(renderer_, src);
            if (p.texture) {
                SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
                p.bytes = size_t(src->w) * src->h * 4;
                bytes_[p.kept] += p.bytes;
            } else {
                // Without a texture the picture reports itself empty and is treated as nothing to
                // draw.
                p.width = p.height = 0;
            }
        }
    }
    // Texts drawn by get count here as well, so a frame that showed many new ones leaves less of
    // the slice for queued texts.
    spentThisFrame_ += std::chrono::steady_clock::now() - start;
    return p;
}

const TextCache::Picture* TextCache::find(const DrawCommand& cmd, float scale) const {
    // lastUsed stays untouched, so looking a picture up this way does not protect it from
    // trimming.
    auto it = entries_.find(keyOf(cmd, scale));
    return it == entries_.end() ? nullptr : &it->second;
}

SDL_Texture* TextCache::texture(const Picture& picture) {
    auto& p = const_cast<Picture&>(picture);  // every picture handed out lives in entries_
    if (p.texture || p.empty() || p.pixels.empty()) return p.texture;
    p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
    if (!p.texture) return nullptr;
    SDL_UpdateTexture(p.texture, nullptr, p.pixels.data(), p.width * 4);
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    // The pixels stay beside the texture, so the picture now counts twice: 200 x 50 goes from
    // 40,000 to 80,000 bytes.
    const size_t more = size_t(p.width) * p.height * 4;
    p.bytes += more;
    bytes_[p.kept] += more;
    return p.texture;
}

void TextCache::prepare(const DrawCommand& cmd, float scale, bool soon) {
    if (cmd.text.empty() || scale <= 0 || cmd.boxSize.x <= 0 || cmd.boxSize.y <= 0) return;
    // The queue itself is not searched; a text queued twice is drawn once, as endFrame finds the
    // entry already there.
    if (entries_.count(keyOf(cmd, scale))) return;
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = cmd.text;
    text.style = cmd.style;
    text.boxSize = cmd.boxSize;
    text.keep = cmd.keep;
    if (soon) asked_.push_front({std::move(text), scale});
    else asked_.push_back({std::move(text), scale});
}

void TextCache::endFrame() {
    // Advanced before the queue is drawn, so texts made ahead carry the new frame number and
    // survive the trim below.
    ++frame_;
    // The time is checked between texts, so the last one may overrun the slice.
    while (!asked_.empty() && spentThisFrame_ < kAheadSlice) {
        Asked a = std::move(asked_.front());
        asked_.pop_front();
        auto [it, added] = entries_.try_emplace(keyOf(a.text, a.scale));
        it->second.lastUsed = frame_;
        if (a.text.keep) markKept(it->second);
        if (added) draw(it->second, a.text, a.scale);
    }
    drawnThisFrame_ = 0;
    spentThisFrame_ = {};
    trim(false, kBudgetBytes);
    trim(true, kKeptBudgetBytes);
}

void TextCache::trim(bool kept, size_t budget) {
    while (bytes_[kept] > budget) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.kept == kept && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        // With frame_ at 101, a picture used in frame 100 stays and one from 99 may go. The tally
        // may therefore remain over budget while recent pictures need the room.
        if (oldest == entries_.end() || oldest->second.lastUsed + 1 >= frame_) return;  // everything left is on screen
        release(oldest->second);
        entries_.erase(oldest);
    }
}

}  // namespace engine
