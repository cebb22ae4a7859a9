#pragma once
// A picture in memory: RGBA pixels, where it came from, and the renderer's cached texture.
// Sprites are shared: copies of a Sprite point at one asset. A picture read from a file knows its
// size at once and decodes its pixels when first asked for them, or ahead of that on a worker
// thread (decodeAhead), so scenes load fast and no frame waits for a decoder; such a picture may let
// its pixels go (releasePixels) and decodes them again when next asked. The spans of its rows are
// worked out with the pixels, on the thread that decodes them.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/resources/RowSpan.h"

namespace engine {

struct SpriteAsset {
    std::string path;            // resource path it was loaded from ("Level Images/7"), or a made-up name
    int width = 0, height = 0;
    // Nine-slice borders in pixels (left, bottom, right, top); zero means the picture stretches whole.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;   // for sprites drawn in world units
    Vec2 pivot{0.5f, 0.5f};
    // Bumped whenever the pixels change, so the renderer re-uploads them.
    uint64_t version = 1;
    // The renderer's texture for this asset; opaque to everyone else.
    mutable std::shared_ptr<void> rendererTexture;
    // When the picture was last drawn or decoded, on the picture clock (Resources keeps the least
    // recently used ones within a budget).
    mutable std::atomic<uint64_t> lastUsed{0};
    // Never let go to keep the cache within its budget (a picture every scene start shows at once).
    bool keepDecoded = false;
    // Bytes the renderer holds for the picture (its texture), as it reports them.
    mutable size_t rendererBytes = 0;

    // RGBA, rows top to bottom (width x height x 4 bytes once decoded). Safe to ask from any thread;
    // a picture a worker is decoding is waited for.
    const std::vector<uint8_t>& pixels() const;
    // What each of its rows shows (height entries), for the pixels of the current version. Worked out
    // when the picture is decoded; for pixels edited since, here on the asking thread.
    const std::vector<RowSpan>& rows() const;
    // Every pixel fully opaque. Known from the last decode after the pixels were let go; a picture
    // never decoded is decoded to tell.
    bool opaque() const;
    // For code that draws into the picture; bump `version` afterwards. Edited pixels are never let go.
    std::vector<uint8_t>& editPixels();
    // Pixels come from `decode` when first asked for; it fills the vector, false on failure.
    void decodeLater(std::function<bool(std::vector<uint8_t>&)> decode);
    bool decoded() const { return !undecoded_.load(std::memory_order_acquire); }
    // Bytes the decoded pixels hold (0 while not decoded).
    size_t decodedBytes() const { return decoded() ? size_t(width) * height * 4 : 0; }
    // Lets the pixels (and the renderer's texture, unless kept) go if they can be decoded again; the
    // bytes freed. A renderer that holds the picture in a form of its own keeps that and lets the
    // pixels go, so the picture is in memory once.
    size_t releasePixels(bool keepRendererCopy = false) const;

    // The picture clock: the renderer moves it on once a frame.
    static uint64_t clock();
    static void tick();

    // Alpha (0..1) at normalised coordinates, u right and v up from the bottom left.
    float alphaAt(float u, float v) const;
    bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }

private:
    void decodeNow() const;
    mutable std::vector<uint8_t> pixels_;
    mutable std::vector<RowSpan> rows_;
    mutable uint64_t rowsVersion_ = 0;  // the version `rows_` were read from
    enum : uint8_t { kClear, kOpaque, kUnknown };
    mutable std::atomic<uint8_t> opaque_{kUnknown};
    void readRows() const;
    std::function<bool(std::vector<uint8_t>&)> decode_;
    mutable std::mutex decoding_;
    mutable std::atomic<bool> undecoded_{false};
    mutable std::atomic<bool> askedSoon_{false};  // queued at the front since its last decode
    friend void decodeAhead(const std::shared_ptr<SpriteAsset>& sprite, bool soon);
};

using Sprite = std::shared_ptr<SpriteAsset>;

// Starts decoding a picture read from a file on a worker thread (a few work side by side); a picture
// already in memory is left alone. `soon`: before the pictures queued so far (one a frame is about to
// show, under the loading curtain), once until it is decoded.
void decodeAhead(const Sprite& sprite, bool soon = false);

// Makes a sprite from pixels (for pictures drawn by code, screen captures and tests).
Sprite makeSprite(std::string name, int width, int height, std::vector<uint8_t> rgba);

}  // namespace engine
