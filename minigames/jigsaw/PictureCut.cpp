/*
 * Builds a new RGBA sprite for one cell by walking its pixels, mapping each centre through the
 * cell's rectangle into the picture, and taking the picture pixel it falls in with its alpha
 * scaled by the shape.
 */
#include "minigames/jigsaw/PictureCut.h"

#include <algorithm>
#include <cmath>

using namespace engine;

Sprite PictureCut::cut(const Sprite& picture, Rect whole, Rect part, const Sprite& shape) {
    if (!picture || picture->width <= 0 || picture->height <= 0 || whole.w <= 0 || whole.h <= 0) return nullptr;
    const int w = std::max(1, int(std::lround(part.w))), h = std::max(1, int(std::lround(part.h)));
    const std::vector<uint8_t>& from = picture->pixels();
    // The loop indexes four bytes per pixel without further checks, so a shorter buffer is refused
    // here.
    if (from.size() < size_t(picture->width) * size_t(picture->height) * 4) return nullptr;
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y) {
        // Rows run top to bottom; rectangles are y up.
        const float v = 1 - (float(y) + 0.5f) / float(h);
        // v is the row's centre measured from the bottom: with h 4, row 0 gives 0.875. The clamps
        // below make a part that overhangs the picture repeat its edge pixels.
        const float py = (part.y + v * part.h - whole.y) / whole.h;
        const int sy = std::clamp(int((1 - py) * float(picture->height)), 0, picture->height - 1);
        for (int x = 0; x < w; ++x) {
            const float u = (float(x) + 0.5f) / float(w);
            const float alpha = shape ? shape->alphaAt(u, v) : 1;
            // The buffer starts as zeros, so a skipped pixel stays fully transparent.
            if (alpha <= 0) continue;
            const float px = (part.x + u * part.w - whole.x) / whole.w;
            const int sx = std::clamp(int(px * float(picture->width)), 0, picture->width - 1);
            const uint8_t* s = &from[(size_t(sy) * size_t(picture->width) + size_t(sx)) * 4];
            uint8_t* d = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            d[0] = s[0], d[1] = s[1], d[2] = s[2];
            d[3] = uint8_t(std::lround(float(s[3]) * alpha));
        }
    }
    // No resource path: a copy of a node that shows it must be handed it again.
    return makeSprite("", w, h, std::move(rgba));
}
