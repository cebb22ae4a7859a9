#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWalker.h"

namespace engine {

namespace {

// The texture a sprite keeps for one renderer; a renderer that is gone has freed it already.
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<int> owner;
    int w = 0, h = 0;
};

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
    auto at = [&](int px, int py) {
        px = std::clamp(px, 0, s.width - 1);
        py = std::clamp(py, 0, s.height - 1);
        return s.pixels[(size_t(py) * s.width + px) * 4 + 3] / 255.0f;
    };
    float top = lerp(at(x0, y0), at(x0 + 1, y0), fx), bottom = lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return lerp(top, bottom, fy);
}

}  // namespace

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
    std::vector<Layer> layers;
    std::vector<Scope> scopes;
    int hiddenDepth = 0;  // inside a mask that shows nothing
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    Pass(SdlRenderer& renderer, SDL_Rect canvasArea) : r(renderer), box(renderer.letterbox()) {
        layers.push_back({nullptr, {0, 0, r.outputWidth(), r.outputHeight()}, {canvasArea}, nullptr, {}});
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

    void triangles(SDL_Texture* texture, const std::vector<Vertex>& vs, const std::vector<uint32_t>& is) {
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
        for (uint32_t i : is)
            if (i < vs.size()) indices.push_back(base + int(i));
    }

    void text(const DrawCommand& cmd) {
        if (cmd.text.empty() || cmd.style.color.a <= 0 || cmd.boxSize.x <= 0 || cmd.boxSize.y <= 0) return;
        // A grown box draws its text larger (in steps, so a scale tween does not redraw it every frame);
        // a shrunk one draws the full-size picture smaller.
        float grown = std::max(Vec2::distance(cmd.corners[0], cmd.corners[3]) / cmd.boxSize.x,
                               Vec2::distance(cmd.corners[0], cmd.corners[1]) / cmd.boxSize.y);
        float step = grown <= 1 ? 1 : std::pow(2.0f, std::ceil(std::log2(grown) * 2) / 2);
        const TextCache::Picture& pic = r.texts_->get(cmd, box.scale * step);
        if (!pic.texture) return;
        auto at = [&](float u, float v) {  // box units from the top left, y down
            Vec2 top = cmd.corners[1] + (cmd.corners[2] - cmd.corners[1]) * (u / cmd.boxSize.x);
            return top + (cmd.corners[0] - cmd.corners[1]) * (v / cmd.boxSize.y);
        };
        const Rect& p = pic.placement;
        Color tint{1, 1, 1, cmd.style.color.a};
        std::vector<Vertex> quad{{at(p.x, p.y + p.h), tint, {0, 1}},
                                 {at(p.x, p.y), tint, {0, 0}},
                                 {at(p.x + p.w, p.y), tint, {1, 0}},
                                 {at(p.x + p.w, p.y + p.h), tint, {1, 1}}};
        triangles(pic.texture, quad, {0, 1, 2, 0, 2, 3});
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
                                           layer.mask->pixels.size() >= size_t(layer.mask->width) * layer.mask->height * 4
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

    void run(const DrawList& list) {
        for (const DrawCommand& cmd : list.commands()) {
            switch (cmd.kind) {
                case DrawCommand::Kind::Triangles:
                    if (!hidden()) {
                        SDL_Texture* t = cmd.texture ? r.textureOf(cmd.texture) : nullptr;
                        if (!cmd.texture || t) triangles(t, cmd.vertices, cmd.indices);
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), texts_(std::make_unique<TextCache>(renderer, rasterizer_)) {}

SdlRenderer::~SdlRenderer() {
    texts_.reset();
    for (auto& p : pool_) SDL_DestroyTexture(p.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);  // frees the textures cached in sprites too
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::error(std::string("renderer: the software renderer could not start: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    auto r = std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
    r->drawEveryFrame_ = false;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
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

SDL_Texture* SdlRenderer::textureOf(const Sprite& sprite) {
    const SpriteAsset& s = *sprite;
    if (s.width <= 0 || s.height <= 0 || s.pixels.size() < size_t(s.width) * s.height * 4) return nullptr;
    auto* cached = static_cast<SpriteTexture*>(s.rendererTexture.get());
    bool ours = cached && cached->owner.lock() == alive_;
    if (ours && s.rendererVersion == s.version) return cached->texture;
    ++stats_.texturesUploaded;
    if (ours && cached->w == s.width && cached->h == s.height) {
        SDL_UpdateTexture(cached->texture, nullptr, s.pixels.data(), s.width * 4);
        s.rendererVersion = s.version;
        return cached->texture;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s.width, s.height);
    if (!t) {
        Log::warning("renderer: picture \"" + s.path + "\" could not become a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, s.pixels.data(), s.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    s.rendererTexture = std::shared_ptr<SpriteTexture>(new SpriteTexture{t, alive_, s.width, s.height}, [](SpriteTexture* st) {
        if (!st->owner.expired()) SDL_DestroyTexture(st->texture);
        delete st;
    });
    s.rendererVersion = s.version;
    return t;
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

void SdlRenderer::draw(const DrawList& list, Color background) {
    stats_ = {};
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Letterbox b = letterbox();
    SDL_Rect canvas{int(std::lround(b.x)), int(std::lround(b.y)), int(std::lround(kCanvasWidth * b.scale)),
                    int(std::lround(kCanvasHeight * b.scale))};
    SDL_Color bg = toSdl(background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &canvas);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    Pass pass(*this, canvas);
    pass.run(list);
    stats_.textsDrawn = texts_->drawnThisFrame();
    presented_ = false;
}

void SdlRenderer::render(Engine& engine) {
    frame_.clear();
    RenderWalker::collect(engine.scenes(), frame_);
    Camera* camera = Camera::main();
    background_ = camera ? camera->backgroundColor : Color::black();
    if (drawEveryFrame_) draw(frame_, background_);
    else presented_ = true;  // not drawn yet: a capture draws it
}

void SdlRenderer::endOfFrame(Engine&) {
    capture_.writePending();
    present();
}

void SdlRenderer::present() {
    if (!presented_) SDL_RenderPresent(renderer_);
    presented_ = true;
    texts_->endFrame();
    // Layer textures a frame did not use are let go.
    std::erase_if(pool_, [](Pooled& p) {
        if (!p.used) SDL_DestroyTexture(p.texture);
        return !p.used;
    });
    for (auto& p : pool_) p.used = false;
}

Sprite SdlRenderer::readPixels() {
    // After presenting, a window's back buffer is undefined: draw the frame again to read it.
    if (presented_) draw(frame_, background_);  // also draws a frame an on-demand renderer skipped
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
