#include "minigames/jigsaw/PictureCut.h"

#include <algorithm>
#include <cmath>

using namespace engine;

Sprite PictureCut::cut(const Sprite& picture, Rect whole, Rect part, const Sprite& shape) {
    if (!picture || picture->width <= 0 || picture->height <= 0 || whole.w <= 0 || whole.h <= 0) return nullptr;
    const int w = std::max(1, int(std::lround(part.w))), h = std::max(1, int(std::lround(part.h)));
    const std::vector<uint8_t>& from = picture->pixels();
    if (from.size() < size_t(picture->width) * size_t(picture->height) * 4) return nullptr;
    const uint8_t* mask = nullptr;
    int mw = 0, mh = 0;
    if (shape && shape->width > 0 && shape->height > 0 && shape->pixels().size() >= size_t(shape->width) * shape->height * 4) {
        mask = shape->pixels().data();
        mw = shape->width;
        mh = shape->height;
    }
    // Which column of the picture and of the shape each output column samples (the piece's first
    // frame cuts every cell, so nothing is worked out per pixel).
    std::vector<int> pictureColumn(static_cast<size_t>(w)), shapeColumn(static_cast<size_t>(w), 0);
    for (int x = 0; x < w; ++x) {
        const float u = (float(x) + 0.5f) / float(w);
        const float px = (part.x + u * part.w - whole.x) / whole.w;
        pictureColumn[size_t(x)] = std::clamp(int(px * float(picture->width)), 0, picture->width - 1);
        if (mask) shapeColumn[size_t(x)] = std::clamp(int(u * float(mw)), 0, mw - 1);
    }
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y) {
        // Rows run top to bottom; rectangles are y up.
        const float v = 1 - (float(y) + 0.5f) / float(h);
        const float py = (part.y + v * part.h - whole.y) / whole.h;
        const int sy = std::clamp(int((1 - py) * float(picture->height)), 0, picture->height - 1);
        const uint8_t* source = &from[size_t(sy) * size_t(picture->width) * 4];
        const uint8_t* maskRow = mask ? mask + size_t(std::clamp(int((1 - v) * float(mh)), 0, mh - 1)) * size_t(mw) * 4 : nullptr;
        uint8_t* d = &rgba[size_t(y) * size_t(w) * 4];
        for (int x = 0; x < w; ++x, d += 4) {
            const unsigned alpha = maskRow ? maskRow[size_t(shapeColumn[size_t(x)]) * 4 + 3] : 255;
            if (alpha == 0) continue;
            const uint8_t* s = source + size_t(pictureColumn[size_t(x)]) * 4;
            d[0] = s[0], d[1] = s[1], d[2] = s[2];
            d[3] = uint8_t((s[3] * alpha + 127) / 255);  // rounded to nearest, as the shape's alpha times the picture's
        }
    }
    // No resource path: a copy of a node that shows it must be handed it again.
    return makeSprite("", w, h, std::move(rgba));
}
