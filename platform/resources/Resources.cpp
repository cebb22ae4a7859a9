/*
 * Turns resource paths into pictures, text and JSON. sprite() finds the asset, and loadPicture()
 * reads its header for the size and leaves a decoder in the sprite, so the pixels are read when
 * first needed or ahead of time by worker threads. The cache shares its sprites with callers;
 * keepPicturesWithin() drops pixels but not sprites, so one held by a scene stays valid and
 * decodes again. The cache and the decode-ahead switch have no lock, so calls that use them must
 * come from one thread at a time.
 */
#include "platform/resources/Resources.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/core/Log.h"
#include "platform/resources/Assets.h"
#include "platform/resources/BakedPicture.h"
#include "platform/resources/PngFile.h"

namespace engine {

// The cache is reached only through here, so a change of asset sources empties it before an old
// picture can be served. Sprites still held elsewhere live on apart from it.
static std::map<std::string, Sprite>& spriteCache() {
    static std::map<std::string, Sprite> cache;
    static uint64_t readFrom = 0;  // the asset sources' generation the cache was filled from
    if (readFrom != Assets::generation()) {
        cache.clear();
        readFrom = Assets::generation();
    }
    return cache;
}

// A picture's settings file is a few numbers: a far larger one is not read.
constexpr size_t kMostSettingsBytes = size_t(1) << 20;

static bool& decodingAhead() {
    static bool on = false;
    return on;
}

std::string Resources::locate(const std::string& path, std::initializer_list<const char*> extensions) {
    return Assets::find("resources/" + path, extensions);
}

static bool endsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Decodes a picture asset into RGBA rows, top to bottom.
static bool decodePicture(const std::string& asset, int& width, int& height, std::vector<uint8_t>& out) {
    auto bytes = Assets::readBytes(asset);
    if (!bytes) return false;
    if (endsWith(asset, ".pix")) return BakedPicture::decode(*bytes, asset, width, height, out);
    if (endsWith(asset, ".png")) return PngFile::decode(*bytes, asset, width, height, out);
    // SDL reads straight from bytes, which therefore must outlive the load; the 1 makes it close
    // the stream itself, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
    if (!loaded) {
        Log::warning("picture \"" + asset + "\" could not be read: " + IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::warning("picture \"" + asset + "\" could not be converted: " + SDL_GetError());
        return false;
    }
    width = rgba->w;
    height = rgba->h;
    out.resize(size_t(rgba->w) * rgba->h * 4);
    // SDL may pad its rows, so pitch can exceed width * 4; copying row by row leaves the padding
    // out.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + size_t(y) * rgba->w * 4, static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

Sprite Resources::loadPicture(const std::string& asset, const std::string& name) {
    int w = 0, h = 0;
    const bool baked = endsWith(asset, ".pix");
    auto header = Assets::readStart(asset, baked ? BakedPicture::headerBytes : PngFile::headerBytes);
    // A JPEG fails the PNG signature test and goes on to be decoded at once. A PNG with too large
    // a side takes the same way, and decodePicture then logs why and fails.
    if (!header || (baked ? !BakedPicture::readSize(*header, w, h) : !PngFile::readSize(*header, w, h))) {
        if (baked) {
            Log::warning("picture \"" + asset + "\" is not a baked picture");
            return nullptr;
        }
        // A kind of picture whose size is not read from its header: decoded now.
        std::vector<uint8_t> pixels;
        if (!decodePicture(asset, w, h, pixels)) return nullptr;
        // No decoder is left in this sprite, so its pixels cannot be read again and
        // releasePixels() keeps them.
        return makeSprite(name, w, h, std::move(pixels));
    }
    auto s = makeSprite(name, w, h, {});
    // Captures the asset's name, not its bytes, so each decode reads the asset again. The size was
    // already given out, so a file that has changed to another size since counts as a failed
    // decode.
    s->decodeLater([asset, w, h](std::vector<uint8_t>& out) {
        int dw = 0, dh = 0;
        return decodePicture(asset, dw, dh, out) && dw == w && dh == h;
    });
    return s;
}

Sprite Resources::sprite(const std::string& path) {
    auto& cache = spriteCache();
    if (auto it = cache.find(path); it != cache.end()) {
        // A picture let go for the budget starts again as its scene names it.
        if (decodingAhead() && it->second && it->second->rendererBytes == 0) decodeAhead(it->second);
        return it->second;
    }
    std::string asset = locate(path, {".pix", ".png", ".jpg"});
    Sprite s;
    if (asset.empty()) {
        Log::warning("missing picture \"" + path + "\"");
    } else {
        s = loadPicture(asset, path);
        // Nine-slice borders live beside the picture: "name.pix.json".
        if (s && Assets::exists(asset + ".json"))
            if (auto text = Assets::readText(asset + ".json", kMostSettingsBytes)) applyPictureSettings(*s, *text, asset + ".json");
    }
    if (decodingAhead()) decodeAhead(s);
    cache[path] = s;  // a miss is remembered too, so it is logged once
    return s;
}

void Resources::applyPictureSettings(SpriteAsset& picture, std::string_view text, const std::string& file) {
    // With exceptions off, malformed text gives a discarded value, which is not an object, so one
    // test catches both.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Log::warning("picture settings \"" + file + "\" are not a JSON object; ignored");
        return;
    }
    // A border is a number of pixels inside the picture; anything else (negative, huge) is a broken file.
    auto inRange = [](const nlohmann::json& v, double low, double high) {
        return v.is_number() && v.get<double>() >= low && v.get<double>() <= high;
    };
    if (auto b = j.find("border"); b != j.end()) {
        constexpr double kMostPixels = 16384;
        // [4, 2, 4, 6] gives left 4, bottom 2, right 4, top 6. One bad entry drops the whole
        // border, and pixelsPerUnit is still looked at.
        if (b->is_array() && b->size() == 4 && std::all_of(b->begin(), b->end(), [&](const auto& v) { return inRange(v, 0, kMostPixels); })) {
            picture.borderLeft = (*b)[0].get<float>();
            picture.borderBottom = (*b)[1].get<float>();
            picture.borderRight = (*b)[2].get<float>();
            picture.borderTop = (*b)[3].get<float>();
        } else {
            Log::warning("picture settings \"" + file + "\": /border is not four pixel counts; ignored");
        }
    }
    if (auto ppu = j.find("pixelsPerUnit"); ppu != j.end()) {
        if (inRange(*ppu, 1e-3, 1e6)) picture.pixelsPerUnit = ppu->get<float>();
        else Log::warning("picture settings \"" + file + "\": /pixelsPerUnit is out of range; ignored");
    }
}

std::optional<std::string> Resources::text(const std::string& path) {
    std::string asset = locate(path, {".txt", ".json", ""});
    if (asset.empty()) {
        Log::warning("missing text resource \"" + path + "\"");
        return std::nullopt;
    }
    return Assets::readText(asset);
}

std::optional<nlohmann::json> Resources::json(const std::string& path) {
    std::string asset = locate(path, {".json"});
    if (asset.empty()) {
        Log::warning("missing resource \"" + path + "\"");
        return std::nullopt;
    }
    auto text = Assets::readText(asset);
    if (!text) return std::nullopt;
    // Any valid JSON passes, an array or a bare number too, so callers must check the shape.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Log::error("resource \"" + asset + "\" is not valid JSON");
        return std::nullopt;
    }
    return j;
}

bool Resources::exists(const std::string& path) { return !locate(path, {".pix", ".png", ".jpg", ".json", ".txt", ".ogg", ".wav"}).empty(); }

void Resources::clearCache() { spriteCache().clear(); }

// Turning it off stops new requests only; pictures already queued are still decoded.
void Resources::setDecodeAhead(bool on) {
    decodingAhead() = on;
    if (on)
        for (auto& [path, s] : spriteCache()) decodeAhead(s);
}

size_t Resources::heldPictureBytes() {
    size_t total = 0;
    for (auto& [path, s] : spriteCache())
        if (s) total += s->decodedBytes() + s->rendererBytes;
    return total;
}

// Frees the oldest first and stops as soon as the rest fits: with 90 MB held, a limit of 60 and
// idle pictures of 20 each, two go and 50 remain. When the pictures that must stay exceed the
// limit by themselves, the total stays above it.
void Resources::keepPicturesWithin(size_t bytes, uint64_t keepFrom) {
    size_t held = heldPictureBytes();
    if (held <= bytes) return;
    std::vector<SpriteAsset*> idle;
    // Skips remembered misses, pictures marked keepDecoded and those with nothing to free. With
    // keepFrom 50, a picture last used at tick 49 may go and one at 50 stays.
    for (auto& [path, s] : spriteCache())
        if (s && !s->keepDecoded && (s->decoded() || s->rendererBytes) && s->lastUsed < keepFrom)
            idle.push_back(s.get());
    std::sort(idle.begin(), idle.end(), [](auto* a, auto* b) { return a->lastUsed < b->lastUsed; });
    size_t freed = 0;
    for (SpriteAsset* s : idle) {
        if (held - freed <= bytes) break;
        freed += s->releasePixels();
    }
#ifdef __GLIBC__
    // Pictures are megabytes each: what they held goes back to the system, not only to the heap.
    if (freed) malloc_trim(0);
#endif
}

}  // namespace engine
