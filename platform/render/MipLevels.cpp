#include "platform/render/MipLevels.h"

#include <algorithm>

namespace engine {

std::vector<uint32_t> MipLevels::halve(const uint32_t* pixels, int w, int h) {
    const int ow = sizeAt(w, 1), oh = sizeAt(h, 1);
    std::vector<uint32_t> out(size_t(ow) * oh);
    for (int y = 0; y < oh; ++y) {
        const uint32_t* top = pixels + size_t(2 * y) * w;
        const uint32_t* bottom = pixels + size_t(std::min(2 * y + 1, h - 1)) * w;
        for (int x = 0; x < ow; ++x) {
            const int a = 2 * x, b = std::min(2 * x + 1, w - 1);
            const uint32_t four[4] = {top[a], top[b], bottom[a], bottom[b]};
            // Colours weighted by alpha (premultiplied), then divided by the alpha they sum to.
            uint32_t alpha = 0, c0 = 0, c1 = 0, c2 = 0;
            for (uint32_t p : four) {
                const uint32_t pa = p >> 24;
                alpha += pa;
                c0 += (p & 0xFF) * pa, c1 += ((p >> 8) & 0xFF) * pa, c2 += ((p >> 16) & 0xFF) * pa;
            }
            uint32_t& d = out[size_t(y) * ow + x];
            if (alpha == 0) {
                d = 0;
                continue;
            }
            auto colour = [&](uint32_t sum) { return std::min<uint32_t>(255, (sum + alpha / 2) / alpha); };
            d = ((alpha + 2) / 4) << 24 | colour(c2) << 16 | colour(c1) << 8 | colour(c0);
        }
    }
    return out;
}

int MipLevels::sizeAt(int size, int level) {
    for (int i = 0; i < level && size > 1; ++i) size = (size + 1) / 2;
    return size;
}

int MipLevels::levelFor(int w, int h, float partW, float partH, float drawnW, float drawnH) {
    if (w <= 0 || h <= 0 || drawnW <= 0 || drawnH <= 0) return 0;
    int level = 0;
    for (;;) {
        const int nw = sizeAt(w, level + 1), nh = sizeAt(h, level + 1);
        if (std::min(nw, nh) < kMinSize || (nw == sizeAt(w, level) && nh == sizeAt(h, level))) return level;
        // The part's width at the next level, in that level's pixels; a thousandth of a pixel of slack
        // so a picture drawn at exactly half its size takes the half level.
        if (partW * nw / w + 1e-3f < drawnW || partH * nh / h + 1e-3f < drawnH) return level;
        ++level;
    }
}

}  // namespace engine
