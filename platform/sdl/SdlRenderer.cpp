#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// The page's present (platform/web/runtime_library.js).
extern "C" void tidy_present(const void* pixels, int width, int height, const int* rects, int count);
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MipLevels.h"
#include "platform/render/RenderWalker.h"
#include "platform/resources/Resources.h"

namespace engine {

namespace {

// What a renderer keeps with a sprite: its texture (made when SDL draws the picture; the headless
// renderer mostly blits the sprite's own pixels and makes none).
// A renderer that is gone has freed the texture already.
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<int> owner;
    int w = 0, h = 0;
    uint64_t textureVersion = 0;  // the sprite's version the texture holds
    // A window's software renderer scales a picture into a scratch surface every time it draws it at
    // another size, and multiplies each pixel by a tint; a part of the picture drawn at one size and in
    // one colour frame after frame is scaled and coloured once instead.
    struct Scaled {
        SDL_Rect from;
        int w, h;
        SDL_Color colour;  // red, green and blue of the tint (its alpha is applied as it is drawn)
        SDL_Texture* texture;  // null until seen on two frames running
        uint64_t version, used;
    };
    std::vector<Scaled> scaled;
    // A picture drawn headless with one tint frame after frame (a level's backdrop in its colour) is
    // tinted once into a copy of its own and then drawn untinted, so its opaque runs are copied.
    struct Tinted {
        SDL_Color tint;  // surface order
        uint64_t version, used;
        uint64_t since;                // the first of the frames running it has been drawn on
        std::vector<uint32_t> pixels;  // empty until drawn so on kTintHoldFrames frames running
        std::vector<RowSpan> rows;
    };
    std::vector<Tinted> tinted;
    // A large picture blitted at another size than its own at one place frame after frame (a backdrop
    // where the canvas is scaled to a window or a page) is scaled once into a copy of the output
    // pixels it covers, which is then copied row by row.
    struct ScaledBlit {
        SDL_FRect dst;
        Rect uv;
        SDL_Color tint;  // of the draw, surface order
        uint64_t version, used;
        uint64_t since;  // first drawn so (a picture drawn in several parts of one frame is not held still)
        SDL_Rect area;   // the output pixels the copy holds
        std::vector<uint32_t> pixels;  // empty until seen on two frames running
        std::vector<RowSpan> rows;
    };
    std::vector<ScaledBlit> scaledBlits;
    // A picture blitted at half its size or less is picked from a copy halved once or more (mips[0]
    // is the half), made when first drawn so and again when its pixels change.
    struct Mip {
        int w, h;
        std::vector<uint32_t> pixels;
        std::vector<RowSpan> rows;
    };
    std::vector<Mip> mips;
    uint64_t mipsVersion = 0;
    // Bytes held beside the sprite's own pixels: textures and copies.
    size_t bytes() const {
        size_t n = texture ? size_t(w) * h * 4 : 0;
        for (auto& sc : scaled)
            if (sc.texture) n += size_t(sc.w) * sc.h * 4;
        for (auto& t : tinted) n += t.pixels.size() * 4;
        for (auto& b : scaledBlits) n += b.pixels.size() * 4;
        for (auto& m : mips) n += m.pixels.size() * 4;
        return n;
    }
    void destroyTextures() {
        if (texture) SDL_DestroyTexture(texture);
        for (auto& sc : scaled)
            if (sc.texture) SDL_DestroyTexture(sc.texture);
    }
};

// The headless surface keeps the sprites' own byte order (R, G, B, A: 0xAABBGGRR words), so the
// renderer blits pictures straight from their pixels. Its blits name the high channel red; a colour
// for them swaps red and blue.
constexpr Uint32 kHeadlessFormat = SDL_PIXELFORMAT_ABGR8888;
SDL_Color surfaceOrder(SDL_Color c) { return {c.b, c.g, c.r, c.a}; }

SDL_Color toSdl(Color c) {
    auto b = [](float v) { return Uint8(std::lround(clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) return {a.x, a.y, 0, 0};
    return r;
}

// Alpha of a picture at (u, v) (v up from the bottom), filtered between its pixels.
float sampleAlpha(const SpriteAsset& s, float u, float v) {
    float x = u * s.width - 0.5f, y = (1 - v) * s.height - 0.5f;
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - x0, fy = y - y0;
    const std::vector<uint8_t>& pixels = s.pixels();
    auto at = [&](int px, int py) {
        px = std::clamp(px, 0, s.width - 1);
        py = std::clamp(py, 0, s.height - 1);
        return pixels[(size_t(py) * s.width + px) * 4 + 3] / 255.0f;
    };
    float top = lerp(at(x0, y0), at(x0 + 1, y0), fx), bottom = lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return lerp(top, bottom, fy);
}

bool untinted(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// x / 255 for x up to 255 * 255, rounded.
inline uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

#ifdef __SSE2__
// div255 in each 16-bit lane (x + 128 stays below 2^16). The SSE2 loops below hold four pixels in two
// registers, a channel in each 16-bit lane.
inline __m128i div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// A colour's channels in the lanes of two pixels, in their order in a surface word.
inline __m128i lanesOf(SDL_Color c) { return _mm_setr_epi16(c.b, c.g, c.r, c.a, c.b, c.g, c.r, c.a); }
#endif

// A straight-alpha ARGB source pixel over an opaque ARGB one, tinted by c.
// Always inlined: called once per pixel of every picture drawn.
template <bool Tinted>
[[gnu::always_inline]] inline void blendPixel(uint32_t& d, uint32_t sp, SDL_Color c) {
    uint32_t a = sp >> 24;
    if (a == 0) return;
    uint32_t r = (sp >> 16) & 0xFF, g = (sp >> 8) & 0xFF, b = sp & 0xFF;
    if constexpr (Tinted) {
        a = div255(a * c.a), r = div255(r * c.r), g = div255(g * c.g), b = div255(b * c.b);
        if (a == 255) {  // an opaque pixel of an opaque tint (a tinted background) needs no blend
            d = 0xFF000000u | r << 16 | g << 8 | b;
            return;
        }
    } else if (a == 255) {
        d = sp;
        return;
    }
    // Red and blue side by side in one word, each in its own 16 bits (a + ia = 255 keeps each
    // below 2^16), rounded exactly as div255.
    const uint32_t ia = 255 - a, dp = d;
    uint32_t rb = (dp & 0x00FF00FFu) * ia + (r << 16 | b) * a + 0x00800080u;
    uint32_t gg = ((dp >> 8) & 0xFFu) * ia + g * a + 0x80u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    gg = ((gg + (gg >> 8)) >> 8) & 0xFFu;
    d = 0xFF000000u | rb | gg << 8;
}

// Pixels tinted by c, exactly as blendPixel<true> tints them before it blends: drawn untinted, the
// copy draws the same colours.
void tintPixels(uint32_t* __restrict d, const uint32_t* __restrict s, size_t n, SDL_Color c) {
    size_t i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), tint = lanesOf(c);
    auto times = [&](__m128i x) { return div255x8(_mm_mullo_epi16(x, tint)); };
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(times(_mm_unpacklo_epi8(p, zero)), times(_mm_unpackhi_epi8(p, zero))));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t p = s[i];
        d[i] = div255((p >> 24) * c.a) << 24 | div255(((p >> 16) & 0xFF) * c.r) << 16 |
               div255(((p >> 8) & 0xFF) * c.g) << 8 | div255((p & 0xFF) * c.b);
    }
}

#ifdef __SSE2__
// blendPixel for four pixels, a channel in each 16-bit lane: (s * a + d * (255 - a)) / 255 rounded
// gives d for a clear pixel and s for an opaque one, so no pixel needs a case of its own.
template <bool Tinted>
inline __m128i blend4(__m128i d, __m128i s, __m128i tint) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    auto two = [&](__m128i sp, __m128i dp) {
        if constexpr (Tinted) sp = div255x8(_mm_mullo_epi16(sp, tint));
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sp, 0xFF), 0xFF);
        return div255x8(_mm_add_epi16(_mm_mullo_epi16(sp, a), _mm_mullo_epi16(dp, _mm_sub_epi16(full, a))));
    };
    const __m128i out = _mm_packus_epi16(two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                         two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    return _mm_or_si128(out, _mm_set1_epi32(int(0xFF000000u)));
}

// Four source pixels all clear (a turned picture's corners, the gaps in a cloud) leave the output as it is.
inline bool clear4(__m128i s) {
    const __m128i alpha = _mm_and_si128(s, _mm_set1_epi32(int(0xFF000000u)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF;
}
#endif

// A row of straight-alpha ARGB source pixels (picked by column) over opaque ARGB, tinted by c.
template <bool Tinted, bool Contiguous>
void blendRow(uint32_t* __restrict d, const uint32_t* __restrict s, const int* col, int n, SDL_Color c) {
    int i = 0;
#ifdef __SSE2__
    const __m128i tint = lanesOf(c);
    for (; i + 4 <= n; i += 4) {
        const __m128i sp = Contiguous ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i))
                                      : _mm_setr_epi32(int(s[col[i]]), int(s[col[i + 1]]), int(s[col[i + 2]]), int(s[col[i + 3]]));
        if (clear4(sp)) continue;
        __m128i* out = reinterpret_cast<__m128i*>(d + i);
        _mm_storeu_si128(out, blend4<Tinted>(_mm_loadu_si128(out), sp, tint));
    }
#endif
    for (; i < n; ++i) blendPixel<Tinted>(d[i], Contiguous ? s[i] : s[col[i]], c);
}

// A row of a turned picture: the source walks through the picture along (u, v) += (du, dv) per pixel.
// Four at a time, the source pixels picked one by one with the same steps as the single ones.
template <bool Tinted>
void blendTurnedRow(uint32_t* __restrict d, const uint32_t* __restrict s, int w, int h, float u, float v, float du,
                    float dv, int n, SDL_Color c) {
    int i = 0;
#ifdef __SSE2__
    const __m128i tint = lanesOf(c);
    for (; i + 4 <= n; i += 4) {
        alignas(16) uint32_t picked[4];
        for (int k = 0; k < 4; ++k, u += du, v += dv) {
            int x = std::clamp(int(u), 0, w - 1), y = std::clamp(int(v), 0, h - 1);
            picked[k] = s[size_t(y) * w + x];
        }
        const __m128i sp = _mm_load_si128(reinterpret_cast<const __m128i*>(picked));
        if (clear4(sp)) continue;
        __m128i* out = reinterpret_cast<__m128i*>(d + i);
        _mm_storeu_si128(out, blend4<Tinted>(_mm_loadu_si128(out), sp, tint));
    }
#endif
    for (; i < n; ++i, u += du, v += dv) {
        int x = std::clamp(int(u), 0, w - 1), y = std::clamp(int(v), 0, h - 1);
        blendPixel<Tinted>(d[i], s[size_t(y) * w + x], c);
    }
}

// Surface words (R, G, B, A in memory) as a window's 32-bit words with red in bits 16-23 and blue in
// bits 0-7 (ARGB8888, or XRGB8888 whose top byte is not shown): red and blue change places. SDL's
// general converter took a sixth of an idle frame for it.
void swapRedAndBlue(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i keep = _mm_set1_epi32(int(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i rb =
            _mm_or_si128(_mm_and_si128(_mm_srli_epi32(p, 16), low), _mm_slli_epi32(_mm_and_si128(p, low), 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_and_si128(p, keep), rb));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t p = s[i];
        d[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | (p & 0xFFu) << 16;
    }
}

// One see-through colour over a row of opaque ARGB (a full-screen dimmer is two million pixels):
// red and blue are blended side by side in one word, each in its own 16 bits, rounded as div255.
void blendFillRow(uint32_t* __restrict d, int n, SDL_Color c) {
    const uint32_t a = c.a, ia = 255 - a;
    int i = 0;
#ifdef __SSE2__
    // d * ia + c * a in each lane; the alpha lane is set opaque after.
    const __m128i zero = _mm_setzero_si128(), inverse = _mm_set1_epi16(short(ia)), opaque = _mm_set1_epi32(int(0xFF000000u));
    const __m128i add = _mm_mullo_epi16(lanesOf({c.r, c.g, c.b, 0}), _mm_set1_epi16(short(a)));
    auto blend = [&](__m128i x) { return div255x8(_mm_add_epi16(_mm_mullo_epi16(x, inverse), add)); };
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i out = _mm_packus_epi16(blend(_mm_unpacklo_epi8(p, zero)), blend(_mm_unpackhi_epi8(p, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(out, opaque));
    }
#endif
    const uint32_t rb = (uint32_t(c.r) << 16 | c.b) * a + 0x00800080u, g = uint32_t(c.g) * a + 0x80u;
    for (; i < n; ++i) {
        uint32_t dp = d[i];
        uint32_t x = (dp & 0x00FF00FFu) * ia + rb, y = ((dp >> 8) & 0xFFu) * ia + g;
        x = ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        y = ((y + (y >> 8)) >> 8) & 0xFFu;
        d[i] = 0xFF000000u | x | y << 8;
    }
}

}  // namespace

// Pixels the headless renderer blits itself: straight-alpha ARGB rows.
struct SdlRenderer::Pixels {
    const uint32_t* data = nullptr;
    int w = 0, h = 0;
    const RowSpan* rows = nullptr;  // one per row, when known
};

// What a draw takes its colours from: nothing (one colour), a sprite or a text picture. The texture
// is made only when SDL draws it; the headless renderer's own blits read the pixels.
struct SdlRenderer::Source {
    const SpriteAsset* sprite = nullptr;
    SDL_Texture* texture = nullptr;
    Pixels pixels;
    const TextCache::Picture* text = nullptr;  // a text's picture, whose texture is made when SDL draws it
    bool textured() const { return sprite || texture || text; }
    const Pixels* blitPixels() const { return pixels.data ? &pixels : nullptr; }
};

// The renderer's slot in a sprite, made (or taken over from a renderer that is gone) on first use.
static SpriteTexture& slotOf(const SpriteAsset& s, const std::shared_ptr<int>& alive) {
    auto* cached = static_cast<SpriteTexture*>(s.rendererTexture.get());
    if (cached && cached->owner.lock() == alive) return *cached;
    auto slot = std::shared_ptr<SpriteTexture>(new SpriteTexture{nullptr, alive, 0, 0, 0, {}, {}, {}, {}, 0},
                                               [](SpriteTexture* st) {
                                                   if (!st->owner.expired()) st->destroyTextures();
                                                   delete st;
                                               });
    s.rendererTexture = slot;
    return *slot;
}

float SdlRenderer::textScale(const DrawCommand& cmd) const {
    // A grown box draws its text larger (in steps, so a scale tween does not redraw it every frame);
    // a shrunk one draws the full-size picture smaller.
    float grown = std::max(Vec2::distance(cmd.corners[0], cmd.corners[3]) / cmd.boxSize.x,
                           Vec2::distance(cmd.corners[0], cmd.corners[1]) / cmd.boxSize.y);
    float step = grown <= 1 ? 1 : std::pow(2.0f, std::ceil(std::log2(grown) * 2) / 2);
    return letterbox().scale * step;
}

bool SdlRenderer::showsText(const DrawCommand& cmd) {
    return !cmd.text.empty() && cmd.style.color.a > 0 && cmd.boxSize.x > 0 && cmd.boxSize.y > 0;
}

const TextCache::Picture* SdlRenderer::textPicture(const DrawCommand& cmd, Vec2 corners[4]) {
    if (!showsText(cmd)) return nullptr;
    const TextCache::Picture& pic = texts_->get(cmd, textScale(cmd));
    if (pic.empty()) return nullptr;
    textCorners(cmd, pic, corners);
    return &pic;
}

void SdlRenderer::textCorners(const DrawCommand& cmd, const TextCache::Picture& pic, Vec2 corners[4]) {
    auto at = [&](float u, float v) {  // box units from the top left, y down
        Vec2 top = cmd.corners[1] + (cmd.corners[2] - cmd.corners[1]) * (u / cmd.boxSize.x);
        return top + (cmd.corners[0] - cmd.corners[1]) * (v / cmd.boxSize.y);
    };
    const Rect& p = pic.placement;
    corners[0] = at(p.x, p.y + p.h), corners[1] = at(p.x, p.y), corners[2] = at(p.x + p.w, p.y),
    corners[3] = at(p.x + p.w, p.y + p.h);
}

// One drawing of a draw list: the open batch, the clip and mask scopes and the layer stack.
struct SdlRenderer::Pass {
    struct Layer {
        SDL_Texture* target = nullptr;  // null: the output itself
        SDL_Rect area;                  // in output pixels
        std::vector<SDL_Rect> clips;    // in output pixels, innermost last
        Sprite mask;
        Vec2 maskCorners[4];            // output pixels
    };
    enum class Scope { Clip, Mask, Hidden };

    SdlRenderer& r;
    Letterbox box;
    SDL_Rect canvas;  // where the canvas lies in the output
    std::vector<Layer> layers;
    std::vector<Scope> scopes;
    int hiddenDepth = 0;  // inside a mask that shows nothing
    SDL_Texture* batchTexture = nullptr;
    bool queued = false;  // SDL holds drawing not yet on the surface
    std::vector<int> columns;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // Draws within `area` of the canvas only.
    Pass(SdlRenderer& renderer, SDL_Rect canvasArea, SDL_Rect area)
        : r(renderer), box(renderer.letterbox()), canvas(canvasArea) {
        layers.push_back(
            {nullptr, {0, 0, r.outputWidth(), r.outputHeight()}, {intersect(area, canvasArea)}, nullptr, {}});
    }

    Vec2 toOutput(Vec2 p) const { return {box.x + p.x * box.scale, box.y + (kCanvasHeight - p.y) * box.scale}; }
    const SDL_Rect& clip() const { return layers.back().clips.back(); }
    bool hidden() const { return hiddenDepth > 0 || clip().w <= 0 || clip().h <= 0; }

    void applyClip() {
        const Layer& l = layers.back();
        SDL_Rect c = l.clips.back();
        c.x -= l.area.x;
        c.y -= l.area.y;
        SDL_RenderSetClipRect(r.renderer_, &c);
    }

    void flush() {
        if (indices.empty()) return;
        SDL_RenderGeometry(r.renderer_, batchTexture, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
        ++r.stats_.geometryCalls;
        vertices.clear();
        indices.clear();
    }

    // The software renderer fills and blits rectangles many times faster than it rasterises
    // triangles, so there a quad that is an upright rectangle goes out as one; on the headless
    // surface it is blitted here directly, faster still than SDL's scaled blending, and so is a
    // turned one (any parallelogram: a piece the player turns, a fruit that rolls). A mesh made only
    // of such quads, each as the triangles {bl, tl, tr} {bl, tr, br} (one picture, or the nine pieces
    // of a sliced one), goes out quad by quad; any other mesh is left to SDL.
    bool rectangles(Source& src, const std::vector<Vertex>& vs, const std::vector<uint32_t>& is) {
        if (is.empty() || is.size() % 6 != 0) return false;
        const bool direct = r.surface_ && layers.size() == 1 && (!src.textured() || src.pixels.data);
        for (size_t q = 0; q < is.size(); q += 6) {
            const uint32_t* i = &is[q];
            if (i[3] != i[0] || i[4] != i[2] || std::max({i[0], i[1], i[2], i[5]}) >= vs.size()) return false;
            const Vertex &bl = vs[i[0]], &tl = vs[i[1]], &tr = vs[i[2]], &br = vs[i[5]];
            if (!upright(bl, tl, tr, br) && !(direct && parallelogram(bl, tl, tr, br))) return false;
        }
        for (size_t q = 0; q < is.size(); q += 6) {
            const Vertex &bl = vs[is[q]], &tl = vs[is[q + 1]], &tr = vs[is[q + 2]], &br = vs[is[q + 5]];
            if (upright(bl, tl, tr, br)) rectangle(src, bl, tl, tr, br);
            else turned(src, bl, tl, br);
        }
        return true;
    }

    static bool parallelogram(const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br) {
        auto near = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-2f && std::fabs(a.y - b.y) < 1e-2f; };
        auto nearUv = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; };
        return near(bl.position + tr.position, tl.position + br.position) && nearUv(bl.uv + tr.uv, tl.uv + br.uv) &&
               bl.color == tl.color && bl.color == tr.color && bl.color == br.color;
    }

    static bool upright(const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br) {
        return bl.position.x == tl.position.x && tr.position.x == br.position.x && bl.position.y == br.position.y &&
               tl.position.y == tr.position.y && bl.uv.x == tl.uv.x && tr.uv.x == br.uv.x && bl.uv.y == br.uv.y &&
               tl.uv.y == tr.uv.y && bl.color == tl.color && bl.color == tr.color && bl.color == br.color;
    }

    // A window's picture part `from` of `full` scaled to w x h and multiplied by colour c (its red,
    // green and blue) once, when it is drawn so on two frames running (SDL scales it linearly and
    // multiplies it, as it does each time otherwise); null: draw as is.
    SDL_Texture* scaledOnce(const Source& src, SDL_Texture* full, const SDL_Rect& from, int w, int h, SDL_Color c) {
        if (r.surface_ || !r.software_ || !src.sprite) return nullptr;
        const SpriteAsset& s = *src.sprite;
        SpriteTexture& slot = slotOf(s, r.alive_);
        const uint64_t now = SpriteAsset::clock();
        auto same = [&](const SpriteTexture::Scaled& sc) {
            return sc.from.x == from.x && sc.from.y == from.y && sc.from.w == from.w && sc.from.h == from.h && sc.w == w && sc.h == h &&
                   sc.colour.r == c.r && sc.colour.g == c.g && sc.colour.b == c.b;
        };
        auto it = std::find_if(slot.scaled.begin(), slot.scaled.end(), same);
        if (it == slot.scaled.end()) {
            // A few sizes per picture (the pieces of a sliced one); one that grows in a tween keeps
            // replacing its oldest entry rather than piling up.
            if (slot.scaled.size() >= kScaledPerPicture) {
                auto oldest = std::min_element(slot.scaled.begin(), slot.scaled.end(), [](auto& a, auto& b) { return a.used < b.used; });
                if (oldest->texture) SDL_DestroyTexture(oldest->texture);
                slot.scaled.erase(oldest);
                s.rendererBytes = slot.bytes();
            }
            slot.scaled.push_back({from, w, h, {c.r, c.g, c.b, 255}, nullptr, s.version, now});
            return nullptr;
        }
        const bool seenBefore = it->used + 1 >= now;
        it->used = now;
        if (it->texture && it->version == s.version) return it->texture;
        if (!it->texture && !seenBefore) return nullptr;
        if (!it->texture) {
            it->texture = SDL_CreateTexture(r.renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!it->texture) return nullptr;
            SDL_SetTextureBlendMode(it->texture, SDL_BLENDMODE_BLEND);
            s.rendererBytes = slot.bytes();
        }
        it->version = s.version;
        SDL_SetRenderTarget(r.renderer_, it->texture);
        SDL_RenderSetClipRect(r.renderer_, nullptr);
        SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
        if (c.r != 255 || c.g != 255 || c.b != 255) ++r.stats_.picturesTinted;
        SDL_SetTextureColorMod(full, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(full, 255);
        SDL_RenderCopy(r.renderer_, full, &from, nullptr);
        SDL_SetTextureColorMod(full, 255, 255, 255);
        SDL_SetTextureBlendMode(full, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(r.renderer_, layers.back().target);
        applyClip();
        return it->texture;
    }
    static constexpr size_t kScaledPerPicture = 12;

    // The headless picture tinted by c once, when it is drawn with that tint on kTintHoldFrames frames
    // running and its pixels stay the same; null: draw it tinted as it is. (Drawn twice in one frame
    // says nothing: a frame drawn in parts draws a picture across two of them twice.)
    const Pixels* tintedOnce(const Source& src, SDL_Color c, Pixels& out) {
        if (!src.sprite || !src.pixels.data || !src.pixels.rows || c.a == 0) return nullptr;
        const SpriteAsset& s = *src.sprite;
        SpriteTexture& slot = slotOf(s, r.alive_);
        const uint64_t now = SpriteAsset::clock();
        auto same = [&](const SpriteTexture::Tinted& t) { return t.tint.r == c.r && t.tint.g == c.g && t.tint.b == c.b && t.tint.a == c.a; };
        auto it = std::find_if(slot.tinted.begin(), slot.tinted.end(), same);
        if (it == slot.tinted.end()) {
            // A few tints per picture; a tint that changes every frame (a fade) takes the place of
            // one not drawn lately, and while every copy is in use the picture is drawn as it is.
            if (slot.tinted.size() >= kTintsPerPicture) {
                auto idle = std::find_if(slot.tinted.begin(), slot.tinted.end(), [&](auto& t) { return t.used + 1 < now; });
                if (idle == slot.tinted.end()) return nullptr;
                slot.tinted.erase(idle);
                s.rendererBytes = slot.bytes();
            }
            slot.tinted.push_back({c, s.version, now, now, {}, {}});
            return nullptr;
        }
        if (it->used + 1 < now) it->since = now;
        it->used = now;
        if (it->version != s.version) {  // the picture changed: tinted again once it holds still
            it->version = s.version;
            std::vector<uint32_t>().swap(it->pixels);
            s.rendererBytes = slot.bytes();
            return nullptr;
        }
        if (it->pixels.empty()) {
            if (now - it->since + 1 < kTintHoldFrames) return nullptr;
            const size_t n = size_t(src.pixels.w) * src.pixels.h;
            it->pixels.resize(n);
            tintPixels(it->pixels.data(), src.pixels.data, n, c);
            // The copy shows no more than the picture; it is opaque where the picture is only
            // under an opaque tint.
            it->rows.assign(src.pixels.rows, src.pixels.rows + src.pixels.h);
            if (c.a < 255)
                for (RowSpan& row : it->rows) row.from = row.to = 0;
            s.rendererBytes = slot.bytes();
            ++r.stats_.picturesTinted;
        }
        out = {it->pixels.data(), src.pixels.w, src.pixels.h, it->rows.data()};
        return &out;
    }
    static constexpr size_t kTintsPerPicture = 4;
    // A fade's steps are not worth a copy each (a level's finished picture fading in, 1000 x 1000,
    // was tinted into a fresh copy on each of its 30 frames, four of them held at a time).
    static constexpr uint64_t kTintHoldFrames = 3;

    // The pixels to blit for a draw in colour c: the picture's own or a copy tinted once (then c turns white).
    const Pixels* blitPixels(const Source& src, SDL_Color& c, Pixels& tinted) {
        if (untinted(c)) return src.blitPixels();
        if (const Pixels* once = tintedOnce(src, c, tinted)) {
            c = {255, 255, 255, 255};
            return once;
        }
        return src.blitPixels();
    }

    void rectangle(Source& src, const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br) {
        flush();
        const Layer& l = layers.back();
        Vec2 a = toOutput(tl.position), b = toOutput(br.position);
        SDL_FRect dst{std::min(a.x, b.x) - l.area.x, std::min(a.y, b.y) - l.area.y, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        // A mirrored quad (left edge right of the right edge) flips the picture once more.
        bool mirrorX = (a.x > b.x) != (tl.uv.x > br.uv.x), mirrorY = (a.y > b.y) != (tl.uv.y > br.uv.y);
        SDL_Color c = toSdl(bl.color);
        Rect uv{std::min(tl.uv.x, br.uv.x), std::min(tl.uv.y, br.uv.y), std::fabs(br.uv.x - tl.uv.x), std::fabs(br.uv.y - tl.uv.y)};
        ++r.stats_.geometryCalls;
        if (r.surface_ && layers.size() == 1 && (!src.textured() || src.pixels.data)) {
            const SDL_Color drawn = surfaceOrder(c);
            SDL_Color tint = drawn;
            Pixels copy;
            const Pixels* px = mipFor(src, uv.w, uv.h, dst.w, dst.h, copy);
            if (!px) px = blitPixels(src, tint, copy);
            if (!blitScaledOnce(src, drawn, px, tint, dst, uv, mirrorX || mirrorY))
                blit(px, dst, uv, mirrorX, mirrorY, tint);
            return;
        }
        SDL_Texture* texture = r.textureFor(src);
        if (src.textured() && !texture) return;
        // SDL's software renderer cuts a float rectangle's position and size to whole pixels each on
        // its own, which leaves a pixel column or row uncovered between the pieces of a sliced
        // picture; edges rounded here are shared by neighbouring pieces.
        const float left = std::round(dst.x), top = std::round(dst.y);
        dst = {left, top, std::round(dst.x + dst.w) - left, std::round(dst.y + dst.h) - top};
        if (dst.w <= 0 || dst.h <= 0) return;
        queued = true;
        if (!texture) {
            SDL_SetRenderDrawBlendMode(r.renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r.renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r.renderer_, &dst);
            SDL_SetRenderDrawBlendMode(r.renderer_, SDL_BLENDMODE_BLEND);
        } else {
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            SDL_Rect from{int(std::lround(uv.x * w)), int(std::lround(uv.y * h)), 0, 0};
            from.w = std::max(1, int(std::lround((uv.x + uv.w) * w)) - from.x);
            from.h = std::max(1, int(std::lround((uv.y + uv.h) * h)) - from.y);
            int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
            const int dw = int(dst.w), dh = int(dst.h);
            // A colour that changes from frame to frame (a tween) is multiplied as drawn, over the
            // picture scaled once.
            const bool scaled = dw != from.w || dh != from.h, coloured = c.r != 255 || c.g != 255 || c.b != 255;
            const SDL_Color white{255, 255, 255, 255};
            SDL_Texture* once = flip != 0 ? nullptr : coloured ? scaledOnce(src, texture, from, dw, dh, c) : nullptr;
            if (once) c.r = c.g = c.b = 255;
            else if (flip == 0 && scaled) once = scaledOnce(src, texture, from, dw, dh, white);
            if (once) {
                texture = once;
                from = {0, 0, dw, dh};
            }
            // An opaque picture at full alpha (a backdrop) is copied: SDL blends every pixel otherwise.
            const bool copied = c.a == 255 && src.sprite && src.sprite->opaque();
            if (copied) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopyExF(r.renderer_, texture, &from, &dst, 0, nullptr, SDL_RendererFlip(flip));
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            if (copied) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }

    // The level of a sprite's mips to blit a part uv w x h of it from, drawn over w x h output pixels;
    // null when that is the picture itself (drawn at more than half its size) or it has no pixels.
    // Tints are applied as the level is blitted.
    const Pixels* mipFor(const Source& src, float uvW, float uvH, float drawnW, float drawnH, Pixels& out) {
        if (!src.sprite || !src.pixels.data) return nullptr;
        const Pixels& full = src.pixels;
        const int level = MipLevels::levelFor(full.w, full.h, uvW * full.w, uvH * full.h, drawnW, drawnH);
        if (level == 0) return nullptr;
        const SpriteAsset& s = *src.sprite;
        SpriteTexture& slot = slotOf(s, r.alive_);
        if (slot.mipsVersion != s.version) {
            slot.mips.clear();
            slot.mipsVersion = s.version;
        }
        const size_t before = slot.mips.size();
        while (slot.mips.size() < size_t(level)) {
            const uint32_t* above = slot.mips.empty() ? full.data : slot.mips.back().pixels.data();
            const int w = slot.mips.empty() ? full.w : slot.mips.back().w,
                      h = slot.mips.empty() ? full.h : slot.mips.back().h;
            SpriteTexture::Mip m{MipLevels::sizeAt(w, 1), MipLevels::sizeAt(h, 1), MipLevels::halve(above, w, h), {}};
            m.rows = rowSpans(m.pixels.data(), m.w, m.h);
            slot.mips.push_back(std::move(m));
        }
        if (slot.mips.size() != before) {
            s.rendererBytes = slot.bytes();
            r.stats_.mipsMade += int(slot.mips.size() - before);
        }
        const SpriteTexture::Mip& m = slot.mips[size_t(level - 1)];
        out = {m.pixels.data(), m.w, m.h, m.rows.data()};
        return &out;
    }

    // Blits a large picture's copy scaled once (see SpriteTexture::ScaledBlit) when it has one: pixels
    // `px` (of the sprite drawn in colour `drawn`, to be blitted in `tint`) at dst. Each output pixel
    // of the copy holds the picture pixel the blit below picks for it, so it draws the same colours.
    bool blitScaledOnce(const Source& src, SDL_Color drawn, const Pixels* px, SDL_Color tint, const SDL_FRect& dst,
                        const Rect& uv, bool mirrored) {
        SDL_Surface* out = r.surface_;
        if (!src.sprite || !px || !px->rows || !untinted(tint) || mirrored || dst.w <= 0 || dst.h <= 0 ||
            dst.w * dst.h * 8 < float(out->w) * float(out->h) ||
            (std::fabs(uv.w * px->w - dst.w) < 1e-3f && std::fabs(uv.h * px->h - dst.h) < 1e-3f))
            return false;
        const SpriteAsset& s = *src.sprite;
        SpriteTexture& slot = slotOf(s, r.alive_);
        const uint64_t now = SpriteAsset::clock();
        auto same = [&](const SpriteTexture::ScaledBlit& b) {
            return b.dst.x == dst.x && b.dst.y == dst.y && b.dst.w == dst.w && b.dst.h == dst.h && b.uv == uv &&
                   b.tint.r == drawn.r && b.tint.g == drawn.g && b.tint.b == drawn.b && b.tint.a == drawn.a;
        };
        auto it = std::find_if(slot.scaledBlits.begin(), slot.scaledBlits.end(), same);
        if (it == slot.scaledBlits.end()) {
            // A copy or two per picture; one that moves every frame takes the place of one not drawn lately.
            if (slot.scaledBlits.size() >= kScaledBlitsPerPicture) {
                auto idle = std::find_if(slot.scaledBlits.begin(), slot.scaledBlits.end(),
                                         [&](auto& b) { return b.used + 1 < now; });
                if (idle == slot.scaledBlits.end()) return false;
                slot.scaledBlits.erase(idle);
                s.rendererBytes = slot.bytes();
            }
            slot.scaledBlits.push_back({dst, uv, drawn, s.version, now, now, {}, {}, {}});
            return false;
        }
        const bool seenBefore = it->used + 1 >= now && it->since < now;
        if (it->used + 1 < now) it->since = now;
        it->used = now;
        if (it->version != s.version) {  // the picture changed: scaled again once it holds still
            it->version = s.version;
            it->since = now;
            std::vector<uint32_t>().swap(it->pixels);
            s.rendererBytes = slot.bytes();
            return false;
        }
        if (it->pixels.empty()) {
            if (!seenBefore) return false;
            // The pixels the blit below picks, for every output pixel it covers on the surface.
            const int x0 = std::max(0, int(std::lround(dst.x))), x1 = std::min(out->w, int(std::lround(dst.x + dst.w)));
            const int y0 = std::max(0, int(std::lround(dst.y))), y1 = std::min(out->h, int(std::lround(dst.y + dst.h)));
            if (x0 >= x1 || y0 >= y1) return false;
            const int w = x1 - x0, h = y1 - y0;
            const float u0 = uv.x * px->w, du = uv.w * px->w / dst.w, v0 = uv.y * px->h, dv = uv.h * px->h / dst.h;
            std::vector<int> col(static_cast<size_t>(w));
            for (int x = x0; x < x1; ++x)
                col[size_t(x - x0)] = std::clamp(int(u0 + (x + 0.5f - dst.x) * du), 0, px->w - 1);
            it->pixels.resize(size_t(w) * h);
            for (int y = y0; y < y1; ++y) {
                const int sy = std::clamp(int(v0 + (y + 0.5f - dst.y) * dv), 0, px->h - 1);
                const uint32_t* row = px->data + size_t(sy) * px->w;
                uint32_t* to = &it->pixels[size_t(y - y0) * w];
                for (int i = 0; i < w; ++i) to[i] = row[col[size_t(i)]];
            }
            it->rows = rowSpans(it->pixels.data(), w, h);
            it->area = {x0, y0, w, h};
            s.rendererBytes = slot.bytes();
            ++r.stats_.picturesScaled;
        }
        const Pixels copy{it->pixels.data(), it->area.w, it->area.h, it->rows.data()};
        const SDL_FRect at{float(it->area.x), float(it->area.y), float(it->area.w), float(it->area.h)};
        blit(&copy, at, {0, 0, 1, 1}, false, false, tint);
        return true;
    }
    static constexpr size_t kScaledBlitsPerPicture = 2;

    // Nearest-pixel scaled blit (or fill, without pixels) onto the headless surface, within the clip.
    void blit(const Pixels* src, const SDL_FRect& dst, const Rect& uv, bool mirrorX, bool mirrorY, SDL_Color c) {
        if (queued) {  // what SDL still holds goes first
            SDL_RenderFlush(r.renderer_);
            queued = false;
        }
        const SDL_Rect& cl = clip();
        SDL_Surface* out = r.surface_;
        int x0 = std::max({cl.x, 0, int(std::lround(dst.x))}), x1 = std::min({cl.x + cl.w, out->w, int(std::lround(dst.x + dst.w))});
        int y0 = std::max({cl.y, 0, int(std::lround(dst.y))}), y1 = std::min({cl.y + cl.h, out->h, int(std::lround(dst.y + dst.h))});
        if (x0 >= x1 || y0 >= y1 || c.a == 0) return;
        auto row = [&](int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + size_t(y) * out->pitch); };
        if (!src) {
            uint32_t colour = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
            for (int y = y0; y < y1; ++y) {
                uint32_t* d = row(y);
                if (c.a == 255) std::fill(d + x0, d + x1, colour);
                else blendFillRow(d + x0, x1 - x0, c);
            }
            return;
        }
        columns.resize(size_t(x1 - x0));
        float u0 = uv.x * src->w, du = uv.w * src->w / dst.w;
        for (int x = x0; x < x1; ++x) {
            float t = x + 0.5f - dst.x;
            if (mirrorX) t = dst.w - t;
            columns[x - x0] = std::clamp(int(u0 + t * du), 0, src->w - 1);
        }
        float v0 = uv.y * src->h, dv = uv.h * src->h / dst.h;
        bool tinted = !untinted(c);
        // Drawn at its own size and not mirrored, a row of the picture is read straight through.
        bool contiguous = !mirrorX && std::fabs(du - 1) < 1e-3f && columns.back() - columns.front() == x1 - x0 - 1;
        const uint32_t* copied = nullptr;  // the last output row copied from picture row copiedRow
        int copiedRow = -1;
        for (int y = y0; y < y1; ++y) {
            float t = y + 0.5f - dst.y;
            if (mirrorY) t = dst.h - t;
            const int sy = std::clamp(int(v0 + t * dv), 0, src->h - 1);
            const uint32_t* s = src->data + size_t(sy) * src->w;
            uint32_t* d = row(y) + x0;
            int i0 = 0, i1 = x1 - x0;
            if (src->rows && !mirrorX) {
                // Columns only grow: the output pixels that read what the row shows are one span.
                const RowSpan& span = src->rows[sy];
                const int* col = columns.data();
                i1 = int(std::lower_bound(col, col + i1, span.end) - col);
                i0 = int(std::lower_bound(col, col + i1, span.begin) - col);
                if (i0 >= i1) continue;
                if (!tinted) {
                    // Stretched taller, the rows that read one picture row copy the same pixels.
                    copyOpaque(d, s, i0, i1, contiguous, span, c, sy == copiedRow ? copied : nullptr);
                    copied = d, copiedRow = sy;
                    continue;
                }
            }
            if (contiguous) {
                if (tinted) blendRow<true, true>(d + i0, s + columns[0] + i0, nullptr, i1 - i0, c);
                else blendRow<false, true>(d + i0, s + columns[0] + i0, nullptr, i1 - i0, c);
            } else {
                if (tinted) blendRow<true, false>(d + i0, s, columns.data() + i0, i1 - i0, c);
                else blendRow<false, false>(d + i0, s, columns.data() + i0, i1 - i0, c);
            }
        }
    }

    // Output pixels [i0, i1) of an untinted row, left to right: the part that reads the row's opaque
    // run is copied (from `same`, an output row that copied it already, if given), the rest blended.
    // Columns only grow, so that part is one span of the output row.
    void copyOpaque(uint32_t* d, const uint32_t* s, int i0, int i1, bool contiguous, RowSpan run, SDL_Color c, const uint32_t* same) {
        const int* col = columns.data();
        const int a = int(std::lower_bound(col + i0, col + i1, run.from) - col);
        const int b = std::max(a, int(std::lower_bound(col + i0, col + i1, run.to) - col));
        if (contiguous) {
            blendRow<false, true>(d + i0, s + col[0] + i0, nullptr, a - i0, c);
            std::memcpy(d + a, s + col[0] + a, size_t(b - a) * 4);
            blendRow<false, true>(d + b, s + col[0] + b, nullptr, i1 - b, c);
        } else {
            blendRow<false, false>(d + i0, s, col + i0, a - i0, c);
            if (same) std::memcpy(d + a, same + a, size_t(b - a) * 4);
            else for (int i = a; i < b; ++i) d[i] = s[col[i]];
            blendRow<false, false>(d + b, s, col + b, i1 - b, c);
        }
    }

    // A parallelogram of a picture (or of one colour, without pixels) onto the headless surface, within
    // the clip, nearest pixel: each output row is cut to the span inside the quad, and the picture is
    // walked along it by a constant step.
    void turned(const Source& source, const Vertex& bl, const Vertex& tl, const Vertex& br) {
        flush();
        ++r.stats_.geometryCalls;
        SDL_Color c = surfaceOrder(toSdl(bl.color));
        if (c.a == 0) return;
        // Output pixels p = o + U s + V t for s, t in [0, 1]: U along the bottom edge, V up the left.
        const Vec2 o = toOutput(bl.position), U = toOutput(br.position) - o, V = toOutput(tl.position) - o;
        Pixels copy;
        const Vec2 uvS = br.uv - bl.uv, uvT = tl.uv - bl.uv;
        const Pixels* src = mipFor(source, uvS.length(), uvT.length(), U.length(), V.length(), copy);
        if (!src) src = blitPixels(source, c, copy);
        if (queued) {  // what SDL still holds goes first
            SDL_RenderFlush(r.renderer_);
            queued = false;
        }
        const float det = U.x * V.y - U.y * V.x;
        if (std::fabs(det) < 1e-3f) return;
        // (s, t) of a point: the inverse of [U V].
        const float sx = V.y / det, sy = -V.x / det, tx = -U.y / det, ty = U.x / det;
        const SDL_Rect& cl = clip();
        SDL_Surface* out = r.surface_;
        float minY = std::min({o.y, o.y + U.y, o.y + V.y, o.y + U.y + V.y});
        float maxY = std::max({o.y, o.y + U.y, o.y + V.y, o.y + U.y + V.y});
        const int y0 = std::max({cl.y, 0, int(std::floor(minY))}), y1 = std::min({cl.y + cl.h, out->h, int(std::ceil(maxY))});
        const int cx0 = std::max(cl.x, 0), cx1 = std::min(cl.x + cl.w, out->w);
        // Picture pixels at (s, t): the picture's own axes between the corners' uv.
        const Vec2 uv0 = bl.uv;
        const float w = src ? float(src->w) : 0, h = src ? float(src->h) : 0;
        const bool tinted = !untinted(c);
        const uint32_t colour = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        for (int y = y0; y < y1; ++y) {
            // Along this row s = s0 + sx x and t = t0 + tx x; keep the x where both lie in [0, 1].
            const float py = y + 0.5f - o.y;
            const float s0 = sy * py - sx * o.x, t0 = ty * py - tx * o.x;
            float lo = float(cx0), hi = float(cx1);
            auto within = [&](float start, float step) {
                if (std::fabs(step) < 1e-9f) {
                    if (start < 0 || start > 1) hi = lo;
                    return;
                }
                float a = (0 - start) / step, b = (1 - start) / step;
                if (a > b) std::swap(a, b);
                lo = std::max(lo, a), hi = std::min(hi, b);
            };
            within(s0, sx);
            within(t0, tx);
            const int x0 = std::max(cx0, int(std::ceil(lo - 0.5f))), x1 = std::min(cx1, int(std::ceil(hi - 0.5f)));
            if (x0 >= x1) continue;
            uint32_t* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + size_t(y) * out->pitch) + x0;
            const int n = x1 - x0;
            if (!src) {
                if (c.a == 255) std::fill(d, d + n, colour);
                else blendFillRow(d, n, c);
                continue;
            }
            const float s = s0 + sx * (x0 + 0.5f), t = t0 + tx * (x0 + 0.5f);
            const float u = (uv0.x + uvS.x * s + uvT.x * t) * w, v = (uv0.y + uvS.y * s + uvT.y * t) * h;
            const float du = (uvS.x * sx + uvT.x * tx) * w, dv = (uvS.y * sx + uvT.y * tx) * h;
            if (tinted) blendTurnedRow<true>(d, src->data, src->w, src->h, u, v, du, dv, n, c);
            else blendTurnedRow<false>(d, src->data, src->w, src->h, u, v, du, dv, n, c);
        }
    }

    void triangles(Source& src, const std::vector<Vertex>& vs, const std::vector<uint32_t>& is) {
        if (r.software_ && rectangles(src, vs, is)) return;
        SDL_Texture* texture = r.textureFor(src);
        if (src.textured() && !texture) return;
        queued = true;
        if (texture != batchTexture) {
            flush();
            batchTexture = texture;
        }
        const Layer& l = layers.back();
        int base = int(vertices.size());
        for (auto& v : vs) {
            Vec2 p = toOutput(v.position);
            vertices.push_back({{p.x - l.area.x, p.y - l.area.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
        }
        for (size_t t = 0; t + 2 < is.size(); t += 3) {
            if (is[t] >= vs.size() || is[t + 1] >= vs.size() || is[t + 2] >= vs.size()) continue;
            addTriangle(texture, base + int(is[t]), base + int(is[t + 1]), base + int(is[t + 2]));
        }
    }

    // SDL 2.26's software renderer samples large textured triangles wrongly (its fixed-point
    // interpolation overflows), so textured triangles are cut into pieces no longer than this.
    static constexpr float kMaxTexturedEdge = 384;

    void addTriangle(SDL_Texture* texture, int a, int b, int c) {
        auto edge = [&](int i, int j) {
            float dx = vertices[i].position.x - vertices[j].position.x, dy = vertices[i].position.y - vertices[j].position.y;
            return dx * dx + dy * dy;
        };
        float ab = edge(a, b), bc = edge(b, c), ca = edge(c, a);
        float longest = std::max({ab, bc, ca});
        if (!texture || longest <= kMaxTexturedEdge * kMaxTexturedEdge) {
            indices.insert(indices.end(), {a, b, c});
            return;
        }
        // Halve the longest edge and draw the two halves.
        auto midpoint = [&](int i, int j) {
            const SDL_Vertex& p = vertices[i];
            const SDL_Vertex& q = vertices[j];
            auto mix = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
            vertices.push_back({{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                                {mix(p.color.r, q.color.r), mix(p.color.g, q.color.g), mix(p.color.b, q.color.b), mix(p.color.a, q.color.a)},
                                {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}});
            return int(vertices.size()) - 1;
        };
        if (longest == ab) {
            int m = midpoint(a, b);
            addTriangle(texture, a, m, c);
            addTriangle(texture, m, b, c);
        } else if (longest == bc) {
            int m = midpoint(b, c);
            addTriangle(texture, a, b, m);
            addTriangle(texture, a, m, c);
        } else {
            int m = midpoint(c, a);
            addTriangle(texture, a, b, m);
            addTriangle(texture, m, b, c);
        }
    }

    void text(const DrawCommand& cmd) {
        Vec2 at[4];
        const TextCache::Picture* shown = r.textPicture(cmd, at);
        if (!shown) return;
        const TextCache::Picture& pic = *shown;
        Color tint{1, 1, 1, cmd.style.color.a};
        std::vector<Vertex> quad{
            {at[0], tint, {0, 1}}, {at[1], tint, {0, 0}}, {at[2], tint, {1, 0}}, {at[3], tint, {1, 1}}};
        Source src{nullptr, nullptr, {pic.pixels.empty() ? nullptr : pic.pixels.data(), pic.width, pic.height}, &pic};
        triangles(src, quad, {0, 1, 2, 0, 2, 3});
    }

    void pushClip(const Rect& c) {
        flush();
        Vec2 a = toOutput({c.x, c.y + c.h}), b = toOutput({c.x + c.w, c.y});
        SDL_Rect px{int(std::floor(a.x)), int(std::floor(a.y)), 0, 0};
        px.w = int(std::ceil(b.x)) - px.x;
        px.h = int(std::ceil(b.y)) - px.y;
        layers.back().clips.push_back(intersect(px, clip()));
        scopes.push_back(Scope::Clip);
        applyClip();
    }

    void pushMask(const DrawCommand& cmd) {
        flush();
        Vec2 corners[4];
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = 0; i < 4; ++i) {
            corners[i] = toOutput(cmd.corners[i]);
            x0 = std::min(x0, corners[i].x), x1 = std::max(x1, corners[i].x);
            y0 = std::min(y0, corners[i].y), y1 = std::max(y1, corners[i].y);
        }
        SDL_Rect bounds{int(std::floor(x0)), int(std::floor(y0)), 0, 0};
        bounds.w = int(std::ceil(x1)) - bounds.x;
        bounds.h = int(std::ceil(y1)) - bounds.y;
        SDL_Rect area = intersect(bounds, clip());
        SDL_Texture* target = area.w > 0 && area.h > 0 ? r.poolTexture(area.w, area.h, true) : nullptr;
        if (!target) {
            ++hiddenDepth;
            scopes.push_back(Scope::Hidden);
            return;
        }
        Layer layer{target, area, {area}, cmd.texture, {}};
        std::copy(corners, corners + 4, layer.maskCorners);
        layers.push_back(std::move(layer));
        scopes.push_back(Scope::Mask);
        SDL_SetRenderTarget(r.renderer_, target);
        SDL_RenderSetClipRect(r.renderer_, nullptr);
        SDL_SetRenderDrawColor(r.renderer_, 0, 0, 0, 0);
        SDL_RenderClear(r.renderer_);
        applyClip();
    }

    // Keeps what the layer drew where the mask picture is opaque, and lays it onto the layer below.
    void popMask() {
        flush();
        Layer layer = std::move(layers.back());
        layers.pop_back();
        const int w = layer.area.w, h = layer.area.h;
        std::vector<uint32_t> pixels(size_t(w) * h);
        bool read = SDL_RenderReadPixels(r.renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
        SDL_SetRenderTarget(r.renderer_, layers.back().target);
        applyClip();
        SDL_Texture* out = read ? r.poolTexture(w, h, false) : nullptr;
        if (!out) return;
        ++r.stats_.masks;

        // Mask coordinates: p = c0 + U * u + V * v, with U along the bottom edge and V up the left edge.
        Vec2 o = layer.maskCorners[0], U = layer.maskCorners[3] - o, V = layer.maskCorners[1] - o;
        float det = U.x * V.y - U.y * V.x;
        const SpriteAsset* shape = layer.mask && layer.mask->width > 0 &&
                                           layer.mask->pixels().size() >= size_t(layer.mask->width) * layer.mask->height * 4
                                       ? layer.mask.get()
                                       : nullptr;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t& p = pixels[size_t(y) * w + x];
                uint32_t a = p >> 24;
                if (a == 0) continue;
                float m = 0;
                if (std::fabs(det) > 1e-6f) {
                    Vec2 d{layer.area.x + x + 0.5f - o.x, layer.area.y + y + 0.5f - o.y};
                    float u = (d.x * V.y - d.y * V.x) / det, v = (U.x * d.y - U.y * d.x) / det;
                    if (u >= 0 && u <= 1 && v >= 0 && v <= 1) m = shape ? sampleAlpha(*shape, u, v) : 1;
                }
                // The layer holds colour premultiplied by alpha (drawn over clear); the output wants it straight.
                auto straight = [&](int shift) { return std::min<uint32_t>(255, ((p >> shift) & 0xFF) * 255 / a) << shift; };
                uint32_t masked = uint32_t(std::lround(a * m));
                p = masked == 0 ? 0 : (masked << 24) | straight(16) | straight(8) | straight(0);
            }
        SDL_UpdateTexture(out, nullptr, pixels.data(), w * 4);
        const Layer& below = layers.back();
        SDL_Rect dst{layer.area.x - below.area.x, layer.area.y - below.area.y, w, h};
        SDL_RenderCopy(r.renderer_, out, nullptr, &dst);
    }

    void pop() {
        if (scopes.empty()) return;  // an unmatched pop draws nothing wrong
        Scope s = scopes.back();
        scopes.pop_back();
        if (s == Scope::Hidden) {
            --hiddenDepth;
        } else if (s == Scope::Clip) {
            flush();
            layers.back().clips.pop_back();
            applyClip();
        } else {
            popMask();
        }
    }

    // The last command outside any clip or mask that covers the whole canvas with opaque colour (a
    // scene's backdrop, a curtain), if any: nothing drawn before it would show.
    std::optional<size_t> lastCovering(const DrawList& list) {
        std::vector<size_t> spanning;
        int depth = 0;
        const auto& commands = list.commands();
        for (size_t k = 0; k < commands.size(); ++k) {
            const DrawCommand& cmd = commands[k];
            if (cmd.kind == DrawCommand::Kind::PushClip || cmd.kind == DrawCommand::Kind::PushMask) ++depth;
            else if (cmd.kind == DrawCommand::Kind::Pop) depth = std::max(0, depth - 1);
            else if (cmd.kind == DrawCommand::Kind::Triangles && depth == 0 && spans(cmd)) spanning.push_back(k);
        }
        // From the top down: a picture under the topmost cover (a scene's backdrop under the loading
        // curtain) is not decoded to tell whether it is opaque.
        for (auto k = spanning.rbegin(); k != spanning.rend(); ++k) {
            const DrawCommand& cmd = commands[*k];
            // A window knows it from the picture's last decode: its pixels may be gone, held as a texture.
            if (!cmd.texture || cmd.texture->opaque()) return *k;
        }
        return std::nullopt;
    }

    // One upright quad in an opaque colour over the whole canvas (covering it if its picture is opaque).
    bool spans(const DrawCommand& cmd) {
        const auto& vs = cmd.vertices;
        const auto& is = cmd.indices;
        if (is.size() != 6 || is[3] != is[0] || is[4] != is[2] || std::max({is[0], is[1], is[2], is[5]}) >= vs.size()) return false;
        const Vertex &bl = vs[is[0]], &tl = vs[is[1]], &tr = vs[is[2]], &br = vs[is[5]];
        if (!upright(bl, tl, tr, br) || toSdl(bl.color).a != 255) return false;
        const Vec2 a = toOutput(tl.position), b = toOutput(br.position);
        if (std::lround(std::min(a.x, b.x)) > canvas.x || std::lround(std::min(a.y, b.y)) > canvas.y ||
            std::lround(std::max(a.x, b.x)) < canvas.x + canvas.w || std::lround(std::max(a.y, b.y)) < canvas.y + canvas.h)
            return false;
        return true;
    }

    // Triangles that cannot reach the clip (a part of the frame redrawn alone) are passed over
    // without looking at their picture.
    bool outsideClip(const std::vector<Vertex>& vs) const {
        if (vs.empty()) return true;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vertex& v : vs) {
            const Vec2 p = toOutput(v.position);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        const SDL_Rect& c = clip();
        constexpr float kMargin = 2;
        return x1 + kMargin < c.x || x0 - kMargin > c.x + c.w || y1 + kMargin < c.y || y0 - kMargin > c.y + c.h;
    }

    // Draws the list from command `first` on; the pictures of those before it count as drawn.
    void run(const DrawList& list, size_t first = 0) {
        const auto& commands = list.commands();
        // Covered now, shown when the cover lifts (a play scene under the loading curtain): its texts
        // are drawn ahead, first of those asked for.
        for (size_t k = 0; k < first; ++k)
            if (commands[k].kind == DrawCommand::Kind::Text)
                r.texts_->prepare(commands[k], r.textScale(commands[k]), true);
        r.stats_.commandsCovered = int(first);
        for (size_t k = first; k < commands.size(); ++k) {
            const DrawCommand& cmd = commands[k];
            switch (cmd.kind) {
                case DrawCommand::Kind::Triangles:
                    if (!hidden() && !outsideClip(cmd.vertices)) {
                        Source src;
                        if (!cmd.texture || r.sourceOf(cmd.texture, src)) triangles(src, cmd.vertices, cmd.indices);
                    }
                    break;
                case DrawCommand::Kind::Text:
                    if (!hidden()) text(cmd);
                    break;
                case DrawCommand::Kind::PushClip:
                    if (hiddenDepth > 0) { ++hiddenDepth; scopes.push_back(Scope::Hidden); }
                    else pushClip(cmd.clip);
                    break;
                case DrawCommand::Kind::PushMask:
                    if (hiddenDepth > 0) { ++hiddenDepth; scopes.push_back(Scope::Hidden); }
                    else pushMask(cmd);
                    break;
                case DrawCommand::Kind::Pop: pop(); break;
            }
        }
        flush();
        while (!scopes.empty()) pop();  // scopes left open close at the end of the frame
        SDL_RenderSetClipRect(r.renderer_, nullptr);
    }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : renderer_(renderer),
      surface_(surface),
      window_(window),
      texts_(std::make_unique<TextCache>(renderer, rasterizer_, surface != nullptr)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = info.flags & SDL_RENDERER_SOFTWARE;
    SDL_AddEventWatch(&SdlRenderer::watchEvents, this);
}

// Told as SDL hears it (from whichever thread): the next draw makes the textures again.
int SdlRenderer::watchEvents(void* self, SDL_Event* event) {
    if (event->type == SDL_RENDER_DEVICE_RESET || event->type == SDL_RENDER_TARGETS_RESET)
        static_cast<SdlRenderer*>(self)->lost_.store(true);
    return 0;
}

SdlRenderer::~SdlRenderer() {
    SDL_DelEventWatch(&SdlRenderer::watchEvents, this);
    texts_.reset();
    for (auto& p : pool_) SDL_DestroyTexture(p.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);  // frees the textures cached in sprites too
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, kHeadlessFormat);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::error(std::string("renderer: the software renderer could not start: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    auto r = std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
    // TIDY_DRAW_EVERY_FRAME=1 draws each frame anyway (the cold-start benchmark times a drawn frame).
    const char* every = std::getenv("TIDY_DRAW_EVERY_FRAME");
    r->drawEveryFrame_ = every && std::string(every) == "1";
    return r;
}

// Without a GPU the "accelerated" renderer is OpenGL drawn by the CPU: slow to start (about a quarter
// of a second) and slower than SDL's own software renderer with our rectangle blits. Unless the player
// chose a driver (SDL_RENDER_DRIVER), such machines get the software renderer straight away.
static bool hasGpu() {
#if defined(__EMSCRIPTEN__)
    // In a page: WebGL drawn by the browser's own software rasteriser (SwiftShader, llvmpipe) counts
    // as none (Home at 21 frames a second through it, 38 with the software renderer).
    return EM_ASM_INT({
        try {
            const gl = document.createElement('canvas').getContext('webgl');
            if (!gl) return 0;
            const info = gl.getExtension('WEBGL_debug_renderer_info');
            const name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
            const lose = gl.getExtension('WEBGL_lose_context');
            if (lose) lose.loseContext();
            return /swiftshader|llvmpipe|software/i.test(name) ? 0 : 1;
        } catch (e) {
            return 0;
        }
    }) != 0;
#elif defined(__linux__)
    std::error_code ec;
    return std::filesystem::exists("/dev/dri", ec);
#else
    return true;
#endif
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    const bool gpu = hasGpu();
    // Without a GPU the window's own pixels are never put through OpenGL drawn by the CPU, whichever
    // renderer draws them (SDL's software renderer, if the player chose it, would otherwise start one).
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!gpu && !std::getenv("SDL_RENDER_DRIVER")) {
        // Drawn as headless, into a surface of the window's size whose changed parts are copied to
        // the window: SDL's software renderer scaled and blended every pixel of every frame.
        auto r = std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, nullptr, window));
        int w = 0, h = 0;
        if (r->windowPixels(w, h)) r->remake(w, h);
        if (r->renderer_) return r;
        Log::warning(std::string("renderer: the window's surface could not be drawn into: ") + SDL_GetError());
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::error(std::string("renderer: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

SdlRenderer* SdlRenderer::install(Engine& engine, std::unique_ptr<SdlRenderer> renderer) {
    if (!renderer) return nullptr;
    SdlRenderer* r = engine.add(std::move(renderer));
    // A renderer that draws every frame wants each picture decoded before a frame shows it.
    if (r->drawEveryFrame_) Resources::setDecodeAhead(true);
    engine.provide<ScreenCapture>(&r->capture_);
    engine.provide<TextMeasurer>(&r->rasterizer_);
    return r;
}

int SdlRenderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

SdlRenderer::Letterbox SdlRenderer::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    float scale = std::min(float(w) / kCanvasWidth, float(h) / kCanvasHeight);
    if (scale <= 0) scale = 1;
    return {(w - kCanvasWidth * scale) / 2, (h - kCanvasHeight * scale) / 2, scale};
}

Vec2 SdlRenderer::outputToCanvas(Vec2 p) const {
    Letterbox b = letterbox();
    return {(p.x - b.x) / b.scale, kCanvasHeight - (p.y - b.y) / b.scale};
}

Vec2 SdlRenderer::canvasToOutput(Vec2 p) const {
    Letterbox b = letterbox();
    return {b.x + p.x * b.scale, b.y + (kCanvasHeight - p.y) * b.scale};
}

bool SdlRenderer::sourceOf(const Sprite& sprite, Source& src) {
    const SpriteAsset& s = *sprite;
    if (s.width <= 0 || s.height <= 0) return false;
    s.lastUsed.store(SpriteAsset::clock(), std::memory_order_relaxed);
    SpriteTexture& slot = slotOf(s, alive_);
    src.sprite = &s;
    // A window draws from the texture; its pixels may be gone already.
    if (!surface_ && slot.texture && slot.textureVersion == s.version) return true;
    const std::vector<uint8_t>& pixels = s.pixels();
    if (pixels.size() < size_t(s.width) * s.height * 4) return false;
    if (!surface_) return true;
    src.pixels = {reinterpret_cast<const uint32_t*>(pixels.data()), s.width, s.height, s.rows().data()};
    return true;
}

SDL_Texture* SdlRenderer::textureFor(const Source& src) {
    if (src.text) return texts_->texture(*src.text);
    if (src.texture || !src.sprite) return src.texture;
    const SpriteAsset& s = *src.sprite;
    SpriteTexture& slot = slotOf(s, alive_);
    if (slot.texture && slot.textureVersion == s.version) return slot.texture;
    ++stats_.texturesUploaded;
    if (!slot.texture || slot.w != s.width || slot.h != s.height) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        // Headless, textures keep the surface's byte order (the sprite's own); a window's take the
        // output's usual order, which the software renderer blends fastest, and are written in place.
        slot.texture = SDL_CreateTexture(renderer_, surface_ ? kHeadlessFormat : SDL_PIXELFORMAT_ARGB8888,
                                         surface_ ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING, s.width, s.height);
        if (!slot.texture) {
            Log::warning("renderer: picture \"" + s.path + "\" could not become a texture: " + SDL_GetError());
            return nullptr;
        }
        slot.w = s.width, slot.h = s.height;
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
    }
    if (surface_) {
        SDL_UpdateTexture(slot.texture, nullptr, s.pixels().data(), s.width * 4);
    } else {
        // Converted straight into the texture: a copy of a full-screen picture on the way cost 3 ms
        // of fresh pages on the frame that first shows it.
        void* texels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(slot.texture, nullptr, &texels, &pitch) != 0) {
            Log::warning("renderer: picture \"" + s.path + "\" could not be written to its texture: " + SDL_GetError());
            return nullptr;
        }
        SDL_ConvertPixels(s.width, s.height, SDL_PIXELFORMAT_RGBA32, s.pixels().data(), s.width * 4,
                          SDL_PIXELFORMAT_ARGB8888, texels, pitch);
        SDL_UnlockTexture(slot.texture);
    }
    slot.textureVersion = s.version;
    s.rendererBytes = slot.bytes();
    // A window draws the texture alone: a picture that can be decoded again is held only there.
    if (!surface_) s.releasePixels(true);
    return slot.texture;
}

SDL_Texture* SdlRenderer::poolTexture(int w, int h, bool target) {
    for (auto& p : pool_)
        if (!p.used && p.w == w && p.h == h && p.target == target) {
            p.used = true;
            return p.texture;
        }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) {
        Log::warning(std::string("renderer: no layer texture for a mask: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    pool_.push_back({t, w, h, target, true});
    return t;
}

void SdlRenderer::redrawWhole() {
    damage_.forget();
    unpresentedWhole_ = true;
}

void SdlRenderer::remake(int w, int h) {
    SDL_Window* window = window_ ? window_ : renderer_ && !surface_ ? SDL_RenderGetWindow(renderer_) : nullptr;
    SDL_RendererInfo info{};
    if (renderer_) SDL_GetRendererInfo(renderer_, &info);
    texts_.reset();
    for (auto& p : pool_) SDL_DestroyTexture(p.texture);
    pool_.clear();
    // The sprites' slots belong to the renderer that is going; its textures go with it.
    alive_ = std::make_shared<int>(0);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (w > 0 && h > 0 && (!surface_ || surface_->w != w || surface_->h != h)) {
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kHeadlessFormat);
    }
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    else if (window) renderer_ = SDL_CreateRenderer(window, -1, info.flags & ~Uint32(SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        Log::error(std::string("renderer: could not be made again: ") + SDL_GetError());
        return;
    }
    SDL_GetRendererInfo(renderer_, &info);
    software_ = info.flags & SDL_RENDERER_SOFTWARE;
    texts_ = std::make_unique<TextCache>(renderer_, rasterizer_, surface_ != nullptr);
    textsAhead_ = true;
    redrawWhole();
}

bool SdlRenderer::windowPixels(int& w, int& h) const {
    if (!window_) return false;
#ifdef __EMSCRIPTEN__
    // The canvas at the screen's own resolution (SDL sizes it); SDL's framebuffer would copy every
    // pixel through a script loop each frame, so the page is presented by our own copy.
    w = EM_ASM_INT({ return Module.canvas.width; });
    h = EM_ASM_INT({ return Module.canvas.height; });
#else
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return false;
    w = shown->w, h = shown->h;
#endif
    return w > 0 && h > 0;
}

// Pixels are picked and edges rounded within a pixel of the exact bounds; filtering reaches one more.
static constexpr float kBoundsMargin = 2;

static DamageTracker::Area outputArea(float x0, float y0, float x1, float y1) {
    constexpr float kFar = 1 << 20;
    x0 = std::clamp(x0 - kBoundsMargin, -kFar, kFar), x1 = std::clamp(x1 + kBoundsMargin, -kFar, kFar);
    y0 = std::clamp(y0 - kBoundsMargin, -kFar, kFar), y1 = std::clamp(y1 + kBoundsMargin, -kFar, kFar);
    const int ix = int(std::floor(x0)), iy = int(std::floor(y0));
    return {ix, iy, int(std::ceil(x1)) - ix, int(std::ceil(y1)) - iy};
}

bool SdlRenderer::pictureBounds(const DrawCommand& cmd, std::vector<DamageTracker::Area>& out) {
    // One upright, unmirrored quad of a picture in memory (the clouds' strip, a backdrop, a button).
    const auto& vs = cmd.vertices;
    const auto& is = cmd.indices;
    if (!cmd.texture || !cmd.texture->decoded() || is.size() != 6 || is[3] != is[0] || is[4] != is[2] ||
        std::max({is[0], is[1], is[2], is[5]}) >= vs.size())
        return false;
    const Vertex &bl = vs[is[0]], &tl = vs[is[1]], &tr = vs[is[2]], &br = vs[is[5]];
    const SpriteAsset& s = *cmd.texture;
    if (!Pass::upright(bl, tl, tr, br) || s.pixels().size() < size_t(s.width) * s.height * 4) return false;
    const Vec2 a = canvasToOutput(tl.position), b = canvasToOutput(br.position);
    const float u0 = tl.uv.x * s.width, u1 = br.uv.x * s.width, v0 = tl.uv.y * s.height, v1 = br.uv.y * s.height;
    if (!(a.x < b.x && a.y < b.y && u0 < u1 && v0 < v1)) return false;
    // In bands of output rows, only the columns where the picture's rows there are not clear.
    const std::vector<RowSpan>& rows = s.rows();
    constexpr int kBand = 24;
    const float rowsPerPixel = (v1 - v0) / (b.y - a.y), pixelsPerColumn = (b.x - a.x) / (u1 - u0);
    for (float y = a.y; y < b.y; y += kBand) {
        const float y1 = std::min(b.y, y + kBand);
        const int r0 = std::clamp(int(std::floor(v0 + (y - a.y) * rowsPerPixel)) - 1, 0, s.height - 1);
        const int r1 = std::clamp(int(std::ceil(v0 + (y1 - a.y) * rowsPerPixel)) + 1, 0, s.height - 1);
        int begin = s.width, end = 0;
        for (int r = r0; r <= r1; ++r)
            if (rows[size_t(r)].begin < rows[size_t(r)].end)
                begin = std::min(begin, rows[size_t(r)].begin), end = std::max(end, rows[size_t(r)].end);
        const float from = std::max(float(begin), std::floor(u0)), to = std::min(float(end), std::ceil(u1));
        if (from < to)
            out.push_back(
                outputArea(a.x + (from - u0) * pixelsPerColumn - 1, y, a.x + (to - u0) * pixelsPerColumn + 1, y1));
    }
    return true;
}

void SdlRenderer::boundsOf(const DrawCommand& cmd, bool pixelsAsDrawn, std::vector<DamageTracker::Area>& out) {
    if (cmd.kind == DrawCommand::Kind::Pop) return;
    if (cmd.kind == DrawCommand::Kind::Triangles && pixelsAsDrawn && pictureBounds(cmd, out)) return;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    auto take = [&](Vec2 canvas) {
        const Vec2 p = canvasToOutput(canvas);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    };
    auto box = [](Vec2 out[4], const Rect& r) {
        out[0] = {r.x, r.y}, out[1] = {r.x, r.y + r.h}, out[2] = {r.x + r.w, r.y + r.h}, out[3] = {r.x + r.w, r.y};
    };
    if (cmd.kind == DrawCommand::Kind::Triangles) {
        for (const Vertex& v : cmd.vertices) take(v.position);
    } else {
        Vec2 quad[4];
        if (cmd.kind == DrawCommand::Kind::Text) {
            if (!showsText(cmd)) return;
            // A text not drawn yet under the frame's cover shows nothing now: it is drawn ahead, in
            // the frames' spare time, rather than here to learn its bounds.
            const TextCache::Picture* pic = texts_->find(cmd, textScale(cmd));
            if (!pic && &cmd >= covered_.data() && &cmd < covered_.data() + covered_.size()) return;
            if (!pic) pic = &texts_->get(cmd, textScale(cmd));
            if (pic->empty()) return;
            textCorners(cmd, *pic, quad);
        } else if (cmd.kind == DrawCommand::Kind::PushClip) {
            box(quad, cmd.clip);
        }
        for (const Vec2& p : cmd.kind == DrawCommand::Kind::PushMask ? cmd.corners : quad) take(p);
    }
    if (x0 <= x1) out.push_back(outputArea(x0, y0, x1, y1));
}

void SdlRenderer::drawArea(const DrawList& list, const SDL_Rect& canvas, const SDL_Rect& area, Color background) {
    Pass pass(*this, canvas, area);
    const std::optional<size_t> covering = pass.lastCovering(list);
    if (!covering) {
        SDL_Color bg = toSdl(background);
        const SDL_Rect fill = intersect(area, canvas);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, &fill);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    pass.run(list, covering.value_or(0));
}

void SdlRenderer::draw(const DrawList& list, Color background) {
    stats_ = {};
    if (lost_.exchange(false)) {
        ++devicesLost_;
        remake();
    }
    int ww = 0, wh = 0;
    if (windowPixels(ww, wh) && (!surface_ || surface_->w != ww || surface_->h != wh)) remake(ww, wh);  // resized
    stats_.devicesLost = std::exchange(devicesLost_, 0);
    if (!renderer_) return;
    // Every picture of the list is in use, drawn this frame or not (unchanged, covered): none is let go
    // for the budget, to be decoded on the main thread when its part of the screen is next drawn. One
    // not decoded yet (under the loading curtain) goes before the pictures the scene only named.
    for (const DrawCommand& cmd : list.commands())
        if (cmd.texture) {
            cmd.texture->lastUsed.store(SpriteAsset::clock(), std::memory_order_relaxed);
            if (!cmd.texture->decoded()) decodeAhead(cmd.texture, true);
        }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    Letterbox b = letterbox();
    SDL_Rect canvas{int(std::lround(b.x)), int(std::lround(b.y)), int(std::lround(kCanvasWidth * b.scale)),
                    int(std::lround(kCanvasHeight * b.scale))};
    const int w = outputWidth(), h = outputHeight();
    const SDL_Color bg = toSdl(background);
    covered_ = {list.commands().data(), Pass(*this, canvas, canvas).lastCovering(list).value_or(0)};
    // A GPU's output is not kept from frame to frame: it is drawn whole.
    const DamageTracker::Damage damage =
        surface_ ? damage_.next(list, uint32_t(bg.r) << 16 | uint32_t(bg.g) << 8 | bg.b, w, h,
                                [this](const DrawCommand& cmd, bool asDrawn, std::vector<DamageTracker::Area>& out) {
                                    boundsOf(cmd, asDrawn, out);
                                })
                 : DamageTracker::Damage{true, {}};
    if (damage.whole) {
        if (canvas.x > 0 || canvas.y > 0) {  // black bars around the canvas
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        drawArea(list, canvas, canvas, background);
        unpresentedWhole_ = true;
        stats_.whole = true;
        stats_.areasDrawn = 1;
    }
    for (const DamageTracker::Area& a : damage.areas) {
        drawArea(list, canvas, {a.x, a.y, a.w, a.h}, background);
        unpresented_.push_back(a);
        ++stats_.areasDrawn;
    }
    covered_ = {};
    stats_.textsDrawn = texts_->drawnThisFrame();
    if (!damage.none()) presented_ = false;
}

void SdlRenderer::render(Engine& engine) {
    frame_.clear();
    RenderWalker::collect(engine.scenes(), frame_);
    Camera* camera = Camera::main();
    background_ = camera ? camera->backgroundColor : Color::black();
    frameDrawn_ = drawEveryFrame_;
    if (drawEveryFrame_) draw(frame_, background_);
    else presented_ = true;  // not drawn yet: a capture draws it
    if (textsAhead_ && drawEveryFrame_) {
        // Every text the new scene may show (its closed panels' too), drawn ahead in the frames' spare
        // time, so opening a panel draws none anew. Laid out now, after the scene's first layout.
        DrawList ahead;
        RenderWalker::collectAhead(engine.scenes(), ahead);
        const float scale = letterbox().scale;
        for (const DrawCommand& cmd : ahead.commands())
            if (cmd.kind == DrawCommand::Kind::Text) texts_->prepare(cmd, scale);
    }
    textsAhead_ = false;
}

void SdlRenderer::sceneLoaded(Engine&) {
    textsAhead_ = true;
    sceneStart_ = SpriteAsset::clock();
}

void SdlRenderer::endOfFrame(Engine& engine) {
    capture_.writePending();
    leavingScene_ = engine.scenes().loadPending();
    present();
}

void SdlRenderer::present() {
    if (!presented_ && renderer_) {
        if (window_) presentToWindow();
        else SDL_RenderPresent(renderer_);
    }
    unpresented_.clear();
    unpresentedWhole_ = false;
    presented_ = true;
    texts_->endFrame();
    SpriteAsset::tick();
    // A scene about to be built beside this one: what this frame did not draw may go before the
    // next scene's pictures are decoded.
    const uint64_t now = SpriteAsset::clock();
    const uint64_t recent = leavingScene_ ? 1 : kPictureRecentFrames;
    Resources::keepPicturesWithin(kPictureBudgetBytes, std::max(sceneStart_, now > recent ? now - recent : 0));
    // Layer textures a frame did not use are let go.
    std::erase_if(pool_, [](Pooled& p) {
        if (!p.used) SDL_DestroyTexture(p.texture);
        return !p.used;
    });
    for (auto& p : pool_) p.used = false;
}

void SdlRenderer::presentToWindow() {
    const bool whole = unpresentedWhole_;
    std::vector<SDL_Rect> rects;
    if (whole) rects.push_back({0, 0, surface_->w, surface_->h});
    else
        for (const DamageTracker::Area& a : unpresented_)
            rects.push_back(intersect({a.x, a.y, a.w, a.h}, {0, 0, surface_->w, surface_->h}));
    std::erase_if(rects, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
    if (rects.empty()) return;
#ifdef __EMSCRIPTEN__
    // The surface's bytes are the canvas's own order (R, G, B, A): put straight from memory.
    tidy_present(surface_->pixels, surface_->w, surface_->h, &rects[0].x, int(rects.size()));
#else
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown || shown->w != surface_->w || shown->h != surface_->h) return;  // resized: the next frame is drawn whole
    const int bytes = shown->format->BytesPerPixel;
    const Uint32 format = shown->format->format;
    const bool swapped = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    for (const SDL_Rect& r : rects) {
        const auto* from =
            static_cast<const uint8_t*>(surface_->pixels) + size_t(r.y) * surface_->pitch + size_t(r.x) * 4;
        auto* to = static_cast<uint8_t*>(shown->pixels) + size_t(r.y) * shown->pitch + size_t(r.x) * bytes;
        if (!swapped) {
            SDL_ConvertPixels(r.w, r.h, kHeadlessFormat, from, surface_->pitch, format, to, shown->pitch);
            continue;
        }
        for (int y = 0; y < r.h; ++y)
            swapRedAndBlue(reinterpret_cast<uint32_t*>(to + size_t(y) * shown->pitch),
                           reinterpret_cast<const uint32_t*>(from + size_t(y) * surface_->pitch), r.w);
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
#endif
}

Sprite SdlRenderer::readPixels() {
    // After presenting, a GPU's back buffer is undefined: the frame is drawn again to read it. A
    // surface keeps its pixels; a frame an on-demand renderer skipped is drawn whole.
    if (surface_ ? !frameDrawn_ : presented_) {
        if (surface_) damage_.forget();
        draw(frame_, background_);
        frameDrawn_ = true;
    }
    if (!renderer_) return nullptr;
    int w = outputWidth(), h = outputHeight();
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (w <= 0 || h <= 0 || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        Log::error(std::string("screen capture: the screen could not be read: ") + SDL_GetError());
        return nullptr;
    }
    return makeSprite("screen", w, h, std::move(rgba));
}

}  // namespace engine
