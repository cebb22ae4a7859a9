/*
 * Moves an outline into the body's frame, checks it there and fills a BuiltShape. Circles take a
 * short path of their own; polygons are checked for point count, finite values, near-duplicate
 * points and area, and Box2D gets their convex hull, not the outline itself. The size checks run
 * after the transform, so a collider scaled down to nothing is refused although its local points
 * are fine. A refusal leaves out and note as they were.
 */
#include "platform/physics/box2d/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PolygonCollider2D.h"

namespace engine {

static bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// Positive when o, a, b turn left: (0, 0), (1, 0), (0, 1) gives 1.
static float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex hull, counter-clockwise, without collinear points (monotone chain).
static std::vector<Vec2> convexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    // Lower chain, left to right: a middle point that makes no left turn is dropped, which also
    // removes points in line.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Upper chain, back from the right; t keeps the removals from eating into the lower chain.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped.
    h.resize(k - 1);
    return h;
}

static float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

bool makeShape(const ColliderOutline& outline, const Affine& toBody, BuiltShape& out, std::string& error,
               std::string& note) {
    if (outline.kind == ColliderOutline::Kind::Circle) {
        // The shape has to stay a circle, so the larger axis scale wins: radius 0.5 scaled by 2
        // and 3 becomes 1.5.
        float scale = std::max(std::hypot(toBody.a, toBody.b), std::hypot(toBody.c, toBody.d));
        Vec2 c = toBody.apply(outline.centre);
        float r = outline.radius * scale;
        if (!finite(c) || !std::isfinite(r)) { error = "its placement is not a finite number"; return false; }
        if (r < 0.5f * b2_linearSlop) { error = "its radius is too small once scaled"; return false; }
        out.isCircle = true;
        out.circle.m_p.Set(c.x, c.y);
        out.circle.m_radius = r;
        return true;
    }

    const auto& local = outline.points;
    if (local.size() < 3) { error = "a polygon needs at least 3 points"; return false; }
    if (local.size() > PolygonCollider2D::kMaxPoints) {
        error = "a polygon takes at most " + std::to_string(PolygonCollider2D::kMaxPoints) + " points";
        return false;
    }
    std::vector<Vec2> pts;
    for (Vec2 p : local) {
        Vec2 q = toBody.apply(p);
        if (!finite(q)) { error = "a point is not a finite number"; return false; }
        pts.push_back(q);
    }
    const float weld = 0.5f * b2_linearSlop;
    for (size_t i = 0; i < pts.size(); ++i)
        for (size_t j = i + 1; j < pts.size(); ++j)
            if (Vec2::distance(pts[i], pts[j]) < weld) { error = "two points are (nearly) the same"; return false; }
    std::vector<Vec2> hull = convexHull(pts);
    if (hull.size() < 3 || std::fabs(area(hull)) < b2_linearSlop * b2_linearSlop) {
        error = "its points are degenerate (no area)";
        return false;
    }
    if (hull.size() < pts.size()) note = "its outline is not convex (or has points in line); using its convex hull";
    // The hull has at most as many points as the outline, so kMaxPoints must not exceed
    // b2_maxPolygonVertices.
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i) v[i].Set(hull[i].x, hull[i].y);
    out.isCircle = false;
    out.polygon.Set(v, int(hull.size()));
    return true;
}

}  // namespace engine
