#pragma once
// A picture in memory: RGBA pixels, where it came from, and the renderer's cached texture.
// Sprites are shared: copies of a Sprite point at one asset. A picture read from a file knows its
// size at once and decodes its pixels the first time someone asks for them, so scenes load fast and
// pictures that are never shown cost nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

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
    mutable uint64_t rendererVersion = 0;

    // RGBA, rows top to bottom (width x height x 4 bytes once decoded).
    const std::vector<uint8_t>& pixels() const;
    // For code that draws into the picture; bump `version` afterwards.
    std::vector<uint8_t>& editPixels();
    // Pixels come from `decode` when first asked for; it fills the vector, false on failure.
    void decodeLater(std::function<bool(std::vector<uint8_t>&)> decode) { decode_ = std::move(decode); }

    // Alpha (0..1) at normalised coordinates, u right and v up from the bottom left.
    float alphaAt(float u, float v) const;
    bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }

private:
    void decodeNow() const;
    mutable std::vector<uint8_t> pixels_;
    mutable std::function<bool(std::vector<uint8_t>&)> decode_;
};

using Sprite = std::shared_ptr<SpriteAsset>;

// Makes a sprite from pixels (for pictures drawn by code, screen captures and tests).
Sprite makeSprite(std::string name, int width, int height, std::vector<uint8_t> rgba);

}  // namespace engine
