#pragma once
// How plainly the odd picture of a pair differs from the ordinary one at the size the grid shows it:
// both pictures (square RGBA, premultiplied by their alpha) are scaled down by area to `shown` pixels
// a side, and the pixels whose colour or alpha then differ by more than a step a player sees at a
// glance are counted. Used by make_pairs to choose and order the changes and by the content test.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace oddpairs {

// The picture's side on the 12 x 12 grid, the smallest it is shown: a cell of 80 reference pixels,
// the picture filling 74% of it.
inline constexpr int kSmallestShown = 59;
// A channel step (of 255) that reads as a difference at a glance.
inline constexpr int kVisibleStep = 56;
// At least this many shown pixels must change plainly: a patch of about 4 x 4 at the smallest size.
inline constexpr int kMinVisiblePixels = 16;

// The picture scaled down by area to shown x shown, premultiplied, 4 floats a pixel.
inline std::vector<float> shrink(const uint8_t* rgba, int side, int shown) {
    std::vector<float> out(size_t(shown) * shown * 4, 0);
    const double scale = double(side) / shown;
    for (int y = 0; y < shown; ++y)
        for (int x = 0; x < shown; ++x) {
            const double x0 = x * scale, x1 = (x + 1) * scale, y0 = y * scale, y1 = (y + 1) * scale;
            double sum[4] = {0, 0, 0, 0}, area = 0;
            for (int sy = int(y0); sy < std::min(side, int(std::ceil(y1))); ++sy)
                for (int sx = int(x0); sx < std::min(side, int(std::ceil(x1))); ++sx) {
                    const double w = (std::min(x1, sx + 1.0) - std::max(x0, double(sx))) *
                                     (std::min(y1, sy + 1.0) - std::max(y0, double(sy)));
                    if (w <= 0) continue;
                    const uint8_t* p = rgba + (size_t(sy) * side + sx) * 4;
                    const double a = p[3] / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += w * p[c] * a;
                    sum[3] += w * p[3];
                    area += w;
                }
            for (int c = 0; c < 4; ++c) out[(size_t(y) * shown + x) * 4 + c] = float(area > 0 ? sum[c] / area : 0);
        }
    return out;
}

// Shown pixels that differ plainly between the two pictures (both `side` pixels square).
inline int visibleChange(const uint8_t* usual, const uint8_t* odd, int side, int shown = kSmallestShown) {
    const auto a = shrink(usual, side, shown), b = shrink(odd, side, shown);
    int n = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        float d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::fabs(a[i + c] - b[i + c]));
        n += d > kVisibleStep;
    }
    return n;
}

}  // namespace oddpairs
