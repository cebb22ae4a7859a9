#include "platform/ui/RawImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Cuts [start, start + size) at whole numbers: one piece per copy of the texture it crosses, each
// given as (where it starts within the range, as a fraction of size; the same for its end; where it
// starts within its copy of the texture; where it ends there).
struct Piece {
    float from, to, texFrom, texTo;
};

std::vector<Piece> pieces(float start, float size) {
    std::vector<Piece> out;
    const float end = start + size;
    for (float k = std::floor(start); k < end; k += 1) {
        const float a = std::max(start, k), b = std::min(end, k + 1);
        if (b > a) out.push_back({(a - start) / size, (b - start) / size, a - k, b - k});
    }
    return out;
}

// More copies than this across one axis are drawn as one stretched quad.
constexpr float kMaxRepeats = 32;

}  // namespace

void RawImage::drawGraphic(DrawList& list, const Affine& m, Color c) {
    Rect r = node().localRect();
    auto draw = [&](Rect part, Rect tex) {
        Vec2 q[4] = {m.apply({part.x, part.y}), m.apply({part.x, part.y + part.h}),
                     m.apply({part.x + part.w, part.y + part.h}), m.apply({part.x + part.w, part.y})};
        // The draw list's texture rows run down from the top.
        list.quad(texture, q, c, {tex.x, 1 - tex.y - tex.h, tex.w, tex.h});
    };
    const bool inside = uvRect.x >= 0 && uvRect.y >= 0 && uvRect.x + uvRect.w <= 1 && uvRect.y + uvRect.h <= 1;
    if (inside || uvRect.w <= 0 || uvRect.h <= 0 || uvRect.w > kMaxRepeats || uvRect.h > kMaxRepeats) {
        draw(r, uvRect);
        return;
    }
    // A texture rectangle reaching past the texture repeats it.
    for (const Piece& u : pieces(uvRect.x, uvRect.w))
        for (const Piece& v : pieces(uvRect.y, uvRect.h))
            draw({r.x + r.w * u.from, r.y + r.h * v.from, r.w * (u.to - u.from), r.h * (v.to - v.from)},
                 {u.texFrom, v.texFrom, u.texTo - u.texFrom, v.texTo - v.texFrom});
}

void RawImage::describe(TypeBuilder<RawImage>& t) {
    describeGraphic(t);
    t.field("texture", &RawImage::texture);
    t.field("uvRect", &RawImage::uvRect);
}

ENGINE_REGISTER_COMPONENT(RawImage)

}  // namespace engine
