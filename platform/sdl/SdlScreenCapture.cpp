/*
 * Turns rendered frames into pictures and PNG bytes or files. The renderer supplies the last drawn
 * frame as RGBA rows from top to bottom; from there a canvas area can be sampled down, or the
 * picture wrapped in an SDL surface and encoded through an in-memory stream. Requests made during
 * a frame wait in a list until the renderer asks for them to be written, and they then share one
 * screen read.
 */
#include "platform/sdl/SdlScreenCapture.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/sdl/SdlRenderer.h"

namespace engine {

namespace {

// An SDL stream that appends to a byte vector (SDL_image writes PNG to streams).
SDL_RWops* vectorWriter(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // The stream holds just a pointer, so the vector has to outlive it; encodePng has the stream
    // closed before it returns the vector.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return Sint64(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        auto size = Sint64(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
        return whence == RW_SEEK_SET ? offset : whence == RW_SEEK_CUR ? size + offset : size + offset;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        auto* bytes = static_cast<const uint8_t*>(data);
        v->insert(v->end(), bytes, bytes + size * count);
        return count;
    };
    // Closing frees the stream object and leaves the bytes with the caller.
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

Sprite SdlScreenCapture::readScreen() { return renderer_.readPixels(); }

Sprite SdlScreenCapture::readCanvasArea(Rect area, int maxSide) {
    if (area.w < 1 || area.h < 1 || maxSide < 1) {
        Log::error("screen capture: an empty area cannot be read");
        return nullptr;
    }
    Sprite screen = readScreen();
    if (!screen) return nullptr;
    // The step is at least 1, so a small area is never enlarged: 1080 x 1920 with maxSide 480
    // gives step 4 and a 270 x 480 picture.
    const float step = std::max(1.0f, std::max(area.w, area.h) / float(maxSide));  // canvas pixels per picture pixel
    const int w = std::max(1, int(area.w / step)), h = std::max(1, int(area.h / step));
    const SdlRenderer::Letterbox box = renderer_.letterbox();
    const std::vector<uint8_t>& from = screen->pixels();
    std::vector<uint8_t> pixels(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Picture rows run down from the area's top; canvas y runs up.
        const float canvasY = area.y + area.h - (float(y) + 0.5f) * step;
        // Takes the nearest output pixel to the sample's centre. The clamp repeats the edge pixels
        // where the area reaches outside the output, which also keeps the copy below within the
        // buffer.
        const int sy = std::clamp(int(box.y + (float(SdlRenderer::kCanvasHeight) - canvasY) * box.scale), 0, screen->height - 1);
        for (int x = 0; x < w; ++x) {
            const float canvasX = area.x + (float(x) + 0.5f) * step;
            const int sx = std::clamp(int(box.x + canvasX * box.scale), 0, screen->width - 1);
            std::copy_n(&from[(size_t(sy) * screen->width + sx) * 4], 4, &pixels[(size_t(y) * w + x) * 4]);
        }
    }
    return makeSprite("screen area", w, h, std::move(pixels));
}

int SdlScreenCapture::width() const { return renderer_.outputWidth(); }
int SdlScreenCapture::height() const { return renderer_.outputHeight(); }

std::vector<uint8_t> SdlScreenCapture::encodePng(const Sprite& picture) {
    std::vector<uint8_t> png;
    // The surface below reads straight from the picture's memory, so a buffer shorter than width x
    // height x 4 has to be turned away here.
    if (!picture || picture->width <= 0 || picture->height <= 0 ||
        picture->pixels().size() < size_t(picture->width) * picture->height * 4) {
        Log::error("PNG: there is no picture to encode");
        return png;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture->pixels().data()), picture->width,
                                                              picture->height, 32, picture->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* out = surface ? vectorWriter(png) : nullptr;
    // The last argument makes SDL_image close the stream. On failure the vector is cleared, so an
    // empty result means failure to callers such as writePng.
    if (!out || IMG_SavePNG_RW(surface, out, 1) != 0) {
        Log::error(std::string("PNG: \"") + picture->path + "\" could not be encoded: " + SDL_GetError());
        png.clear();
    }
    if (surface) SDL_FreeSurface(surface);
    return png;
}

bool SdlScreenCapture::writePng(const Sprite& picture, const std::string& path) {
    std::vector<uint8_t> png = encodePng(picture);
    // Written beside, then renamed: whoever waits for the file never sees half of it.
    return !png.empty() && Files::writeBytes(path, png);
}

void SdlScreenCapture::writePending() {
    if (pending_.empty()) return;
    // The list is moved out first: a callback that asks for another capture adds to the fresh
    // list, which waits for the next call and leaves this loop undisturbed.
    auto pending = std::move(pending_);
    pending_.clear();
    Sprite screen = readScreen();
    for (auto& p : pending) {
        // If the screen could not be read, the callbacks still run, with false.
        const bool written = screen && writePng(screen, p.path);
        if (p.written) p.written(written);
    }
}

}  // namespace engine
