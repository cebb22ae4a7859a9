/*
 * Draws a sprite as a plain quad, a nine-slice or a partly filled shape, and tests the pointer
 * against its alpha. drawGraphic picks the path from the type, and each path builds its geometry
 * in local space, maps it through the matrix and hands it to the draw list. The hit test goes the
 * other way, from a local point back to a place in the picture. Local y runs up while texture v
 * runs down, so the drawing code flips v.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Corners go bottom left, top left, top right, bottom right.
void corners(const Affine& m, Rect r, Vec2 out[4]) {
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x, r.y + r.h});
    out[2] = m.apply({r.x + r.w, r.y + r.h});
    out[3] = m.apply({r.x + r.w, r.y});
}

// Texture coordinates of a local point spread linearly over r (v runs down the texture).
Vec2 uvIn(Rect r, Vec2 p) {
    // The top edge gets v = 0 and the bottom edge v = 1; a rectangle without width or height gives
    // 0 instead of dividing by zero.
    return {r.w != 0 ? (p.x - r.x) / r.w : 0, r.h != 0 ? 1 - (p.y - r.y) / r.h : 0};
}

// One axis of a nine-slice: where a position in the drawn rectangle falls in the picture (0..1).
float slicedAxis(float p, float start, float length, float borderLo, float borderHi, float pictureLength) {
    // The two border parts and the middle are each stretched on their own. With a picture 100
    // long, borders of 20 and a drawn length of 200, a point 10 in falls at 10 / 20 * 0.2 = 0.1,
    // and one 100 in at 0.2 + 80 / 160 * 0.6 = 0.5.
    if (pictureLength <= 0 || length <= 0) return 0;
    float lo = borderLo, hi = borderHi;
    // Two borders of 20 in a length of 30 shrink to 15 each. Only the drawn lengths shrink; uLo
    // and uHi below still use the full borders.
    if (lo + hi > length) {
        float s = length / (lo + hi);
        lo *= s;
        hi *= s;
    }
    float d = p - start;
    float uLo = borderLo / pictureLength, uHi = 1 - borderHi / pictureLength;
    // A border of zero length has nothing to divide by, so its inner edge is returned.
    if (d < lo) return lo > 0 ? d / lo * uLo : uLo;
    if (d > length - hi) return hi > 0 ? uHi + (d - (length - hi)) / hi * (1 - uHi) : uHi;
    float middle = length - lo - hi;
    return middle > 0 ? uLo + (d - lo) / middle * (uHi - uLo) : uLo;
}
}  // namespace

Rect Image::fitted(Rect r) const {
    // A sliced image is left alone, since its borders take up the stretching.
    if (!preserveAspect || !sprite || sprite->width <= 0 || sprite->height <= 0 || type == Type::Sliced) return r;
    float aspect = float(sprite->width) / float(sprite->height);
    Vec2 pivot = node().rectData().pivot;
    // The rectangle is wider than the picture, so the height stays and the width is cut, with the
    // spare room shared out by the pivot. A square sprite in 400 x 100 becomes 100 wide and, at
    // pivot 0.5, moves right by 150. The other branch does the same for the height.
    if (r.w / std::max(r.h, 1e-6f) > aspect) {
        float w = r.h * aspect;
        r.x += (r.w - w) * pivot.x;
        r.w = w;
    } else {
        float h = r.w / aspect;
        r.y += (r.h - h) * pivot.y;
        r.h = h;
    }
    return r;
}

float Image::alphaAtLocal(Vec2 local, const Rect& rect) const {
    // Without a sprite the image counts as solid.
    if (!sprite) return 1;
    Rect r = fitted(rect);
    // The margins left by the aspect fit count as transparent.
    if (!r.contains(local)) return 0;
    float u, v;
    if (type == Type::Sliced && sprite->hasBorder()) {
        float k = pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 1;
        u = slicedAxis(local.x, r.x, r.w, sprite->borderLeft * k, sprite->borderRight * k, float(sprite->width));
        v = slicedAxis(local.y, r.y, r.h, sprite->borderBottom * k, sprite->borderTop * k, float(sprite->height));
    } else {
        u = r.w != 0 ? (local.x - r.x) / r.w : 0;
        // Here v is measured up from the bottom, as in the sliced branch, so alphaAt gets the same
        // direction from both.
        v = r.h != 0 ? (local.y - r.y) / r.h : 0;
    }
    return sprite->alphaAt(u, v);
}

bool Image::hitTest(Vec2 local, const Rect& rect) const {
    // Without a threshold the whole rectangle catches the pointer, including margins left by the
    // aspect fit. With one, the fill amount still plays no part, so the empty portion of a filled
    // image can be hit.
    if (alphaHitTestMinimumThreshold <= 0 || !sprite) return rect.contains(local);
    return alphaAtLocal(local, rect) >= alphaHitTestMinimumThreshold;
}

void Image::setNativeSize() {
    if (sprite) node().setSizeDelta({float(sprite->width), float(sprite->height)});
}

void Image::drawGraphic(DrawList& list, const Affine& m, Color c) {
    // A sliced image without borders falls through to the plain quad, as does a filled one at 1 or
    // more.
    if (type == Type::Sliced && sprite && sprite->hasBorder()) return drawSliced(list, m, c);
    if (type == Type::Filled && fillAmount < 1) return drawFilled(list, m, c);
    Vec2 q[4];
    corners(m, drawRect(), q);
    list.quad(sprite, q, c);
}

void Image::drawSliced(DrawList& list, const Affine& m, Color c) {
    Rect r = node().localRect();
    const SpriteAsset& s = *sprite;
    // A larger multiplier makes the drawn borders thinner: at 2 a border of 20 is drawn 10 wide.
    // Zero or less counts as 1.
    float k = pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 1;
    float left = s.borderLeft * k, right = s.borderRight * k, bottom = s.borderBottom * k, top = s.borderTop * k;
    // Borders never overlap: a rectangle smaller than its borders shrinks them in proportion.
    if (left + right > r.w && left + right > 0) { float f = r.w / (left + right); left *= f; right *= f; }
    // Borders of 30 and 10 in a height of 20 are halved to 15 and 5.
    if (bottom + top > r.h && bottom + top > 0) { float f = r.h / (bottom + top); bottom *= f; top *= f; }
    const float W = float(std::max(s.width, 1)), H = float(std::max(s.height, 1));
    const float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
    // Taken from the unscaled borders, so the multiplier and the shrinking change how large a
    // border is drawn, not which part of the picture it shows.
    const float us[4] = {0, s.borderLeft / W, 1 - s.borderRight / W, 1};
    // Rows run from the bottom up, so v starts at 1.
    const float vs[4] = {1, 1 - s.borderBottom / H, s.borderTop / H, 0};
    std::vector<Vertex> vertices;
    // The nine cells share a 4 x 4 grid of points, stored row by row at index j * 4 + i.
    vertices.reserve(16);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) vertices.push_back({m.apply({xs[i], ys[j]}), c, {us[i], vs[j]}});
    std::vector<uint32_t> indices;
    // Nine cells of two triangles need 9 * 6 = 54 indices.
    indices.reserve(54);
    for (uint32_t j = 0; j < 3; ++j)
        for (uint32_t i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Adding 4 moves one row up, adding 1 moves one column right.
            uint32_t bl = j * 4 + i, tl = bl + 4, tr = tl + 1, br = bl + 1;
            indices.insert(indices.end(), {bl, tl, tr, bl, tr, br});
        }
    list.triangles(sprite, std::move(vertices), std::move(indices));
}

void Image::drawFilled(DrawList& list, const Affine& m, Color c) {
    float f = clamp01(fillAmount);
    if (f <= 0) return;
    Rect r = drawRect();
    Rect part = r;
    Rect uv{0, 0, 1, 1};
    switch (fillMethod) {
        case FillMethod::Horizontal:
            part.w = r.w * f;
            // The texture range shrinks with the rectangle, so the picture is uncovered rather
            // than squeezed. Filled to 0.25 from the right, a width of 200 leaves a part 50 wide,
            // moved by 150, with uv.x at 0.75.
            uv.w = f;
            if (fillOrigin == Right) { part.x = r.x + r.w - part.w; uv.x = 1 - f; }
            break;
        case FillMethod::Vertical:
            part.h = r.h * f;
            uv.h = f;
            if (fillOrigin == Top) part.y = r.y + r.h - part.h;
            else uv.y = 1 - f;  // the bottom of the picture is the far end of the texture rows
            break;
        case FillMethod::Radial360:
            // A wedge is not a rectangle, so it builds its own triangles and skips the quad below.
            return drawRadial(list, m, c, r);
    }
    Vec2 q[4];
    corners(m, part, q);
    list.quad(sprite, q, c, uv);
}

void Image::drawRadial(DrawList& list, const Affine& m, Color c, Rect r) {
    const float twoPi = 2 * kPi;
    const float sweep = clamp01(fillAmount) * twoPi;
    // Angles grow anticlockwise with y up, so a clockwise fill subtracts.
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    // The origin is a plain number from scene data, and the clamp keeps it inside the table.
    const float a0 = starts[std::clamp(fillOrigin, 0, 3)];
    const Vec2 centre = r.center();
    const float hw = r.w / 2, hh = r.h / 2;
    // Follows a ray from the centre to the nearer side of the rectangle. With half sizes 100 and
    // 50 at 45 degrees the distances are about 141 and 71, so it ends at (50, 50). A side parallel
    // to the ray is skipped to avoid dividing by zero; sine and cosine are not both near zero, so
    // t is always set.
    auto edgePoint = [&](float angle) {
        Vec2 d{std::cos(angle), std::sin(angle)};
        float t = 1e30f;
        if (std::fabs(d.x) > 1e-6f) t = std::min(t, hw / std::fabs(d.x));
        if (std::fabs(d.y) > 1e-6f) t = std::min(t, hh / std::fabs(d.y));
        return centre + d * t;
    };
    // The filled wedge as a fan around the centre: the start edge point, the corners swept over,
    // then the end edge point.
    std::vector<std::pair<float, Vec2>> rim{{0.0f, edgePoint(a0)}};
    const Vec2 cornerPoints[4] = {{hw, hh}, {-hw, hh}, {-hw, -hh}, {hw, -hh}};
    for (Vec2 cp : cornerPoints) {
        // The angle from the start to the corner, in the fill direction. fmod keeps the sign of
        // its argument, so two full turns are added to make it positive. For a square filled a
        // quarter clockwise from the top, the top right corner lies at 45 degrees and is kept,
        // while the bottom right at 135 is beyond the sweep.
        float rel = std::fmod(dir * (std::atan2(cp.y, cp.x) - a0) + 2 * twoPi, twoPi);
        if (rel > 1e-6f && rel < sweep) rim.push_back({rel, centre + cp});
    }
    // The corners are listed anticlockwise from the top right, not in sweep order. The start point
    // stays first, outside the sort.
    std::sort(rim.begin() + 1, rim.end(), [](auto& a, auto& b) { return a.first < b.first; });
    rim.push_back({sweep, edgePoint(a0 + dir * sweep)});

    std::vector<Vertex> vertices{{m.apply(centre), c, uvIn(r, centre)}};
    // Texture coordinates follow each point's place in the full rectangle, so the picture stays
    // still as the wedge grows.
    for (auto& [rel, p] : rim) vertices.push_back({m.apply(p), c, uvIn(r, p)});
    std::vector<uint32_t> indices;
    // Each triangle joins the centre to two neighbouring rim points; a wedge over one corner has 4
    // vertices and 2 triangles.
    for (uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
    list.triangles(sprite, std::move(vertices), std::move(indices));
}

void Image::inspect(nlohmann::json& out) const {
    if (sprite) out["sprite"] = sprite->path;
}

void Image::describe(TypeBuilder<Image>& t) {
    describeGraphic(t);
    t.field("sprite", &Image::sprite);
    t.field("type", &Image::type);
    t.field("fillMethod", &Image::fillMethod);
    t.field("fillOrigin", &Image::fillOrigin);
    t.field("fillClockwise", &Image::fillClockwise);
    t.field("fillAmount", &Image::fillAmount);
    t.field("fillCenter", &Image::fillCenter);
    t.field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
    t.field("preserveAspect", &Image::preserveAspect);
    t.field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
    t.op("SetNativeSize", &Image::setNativeSize);
}

ENGINE_REGISTER_COMPONENT(Image)

}  // namespace engine
