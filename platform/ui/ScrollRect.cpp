/*
 * Moves a content node behind a view by dragging, gliding and springing back at the edges.
 * Geometry is compared in the view's local space, where edgeOffset tells how far the content must
 * move to respect the edges. A drag places the content directly while lateUpdate measures its
 * speed; after release lateUpdate uses that speed to glide or spring. Jumps through
 * setNormalizedPosition run the layout first and stop the speed on that axis.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/LayoutSystem.h"

namespace engine {

namespace {
float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Pulling past an edge moves the content less and less the further it goes.
float rubber(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of the pull and stays below viewSize: 100 past the edge of a view
    // of 100 shows as about 35.5.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target (the usual smooth damp).
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step reached or passed the target, so it lands there and stops instead of
    // swinging back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}
}  // namespace

// Without a viewport the node itself is the view.
Node* ScrollRect::view() const { return viewport ? viewport.get() : &node(); }

bool ScrollRect::bounds(Rect& contentRect, Rect& viewRect) const {
    Node* c = content.get();
    Node* v = view();
    if (!c || !v) return false;
    viewRect = v->localRect();
    Vec2 corners[4];
    c->worldCorners(corners);
    Affine toView = v->worldToLocal();
    // Takes the box around all four corners, so content scaled or turned against the view is still
    // measured in the view's units.
    Vec2 lo = toView.apply(corners[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = toView.apply(corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    contentRect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

float ScrollRect::normalizedPosition(int axis) const {
    Rect cr, vr;
    if (!bounds(cr, vr)) return 0;
    float contentMin = axis == 0 ? cr.x : cr.y, contentSize = axis == 0 ? cr.w : cr.h;
    float viewMin = axis == 0 ? vr.x : vr.y, viewSize = axis == 0 ? vr.w : vr.h;
    float hidden = contentSize - viewSize;
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
    // 0 lines up the left or bottom edges, 1 the right or top ones: content of 300 starting at -50
    // in a view of 100 starting at 0 gives 50 / 200 = 0.25.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::setNormalizedPosition(int axis, float value) {
    // Rows added this frame must have sized the content first.
    LayoutSystem::layoutNow();
    Rect cr, vr;
    if (!bounds(cr, vr)) return;
    float contentMin = axis == 0 ? cr.x : cr.y, contentSize = axis == 0 ? cr.w : cr.h;
    float viewMin = axis == 0 ? vr.x : vr.y, viewSize = axis == 0 ? vr.w : vr.h;
    float hidden = contentSize - viewSize;
    // Solves normalizedPosition for the content's edge: value 1 with 200 hidden and the view at 0
    // wants -200. The value is not clamped here.
    float wantedMin = viewMin - value * hidden;
    float move = wantedMin - contentMin;
    if (std::fabs(move) < 0.001f) return;
    // The view's local axes are the content parent's in a scroll view (no turn between them).
    Vec2 p = content->anchoredPosition();
    at(p, axis) += move;
    content->setAnchoredPosition(p);
    at(velocity_, axis) = 0;
}

// Judges the content as if it had already moved by delta, and returns the further move that brings
// it back to the edges. Axes that do not scroll, and unrestricted movement, give 0.
Vec2 ScrollRect::edgeOffset(Vec2 delta) const {
    Rect cr, vr;
    Vec2 offset;
    if (movementType == Movement::Unrestricted || !bounds(cr, vr)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float cMin = (axis == 0 ? cr.x : cr.y) + axisOf(delta, axis), cSize = axis == 0 ? cr.w : cr.h;
        float vMin = axis == 0 ? vr.x : vr.y, vSize = axis == 0 ? vr.w : vr.h;
        float cMax = cMin + cSize, vMax = vMin + vSize;
        if (cSize <= vSize) {
            // Content smaller than the view stays against the top (or left) edge.
            at(offset, axis) = axis == 0 ? vMin - cMin : vMax - cMax;
        } else if (cMin > vMin) {
            // Content starting at 20 in a view starting at 0 leaves a gap of 20, so the offset is
            // -20.
            at(offset, axis) = vMin - cMin;
        } else if (cMax < vMax) {
            at(offset, axis) = vMax - cMax;
        }
    }
    return offset;
}

Vec2 ScrollRect::localPointer(Vec2 screen) const { return view()->inverseTransformPoint(screen); }

void ScrollRect::setContentPosition(Vec2 anchored) {
    Vec2 p = content->anchoredPosition();
    // An axis that does not scroll keeps its position, whatever the caller worked out for it.
    if (horizontal) p.x = anchored.x;
    if (vertical) p.y = anchored.y;
    content->setAnchoredPosition(p);
}

void ScrollRect::onBeginDrag(PointerEventData& d) {
    if (!content) return;
    dragging_ = true;
    // Touching the content stops a glide at once.
    velocity_ = {};
    // From where the finger went down, so the content stays under it past the drag threshold.
    pointerStart_ = localPointer(d.pressPosition);
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::onDrag(PointerEventData& d) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag rather than added up frame by frame, so corrections at
    // the edges do not build up.
    Vec2 position = contentStart_ + (localPointer(d.position) - pointerStart_);
    Vec2 offset = edgeOffset(position - content->anchoredPosition());
    // This puts the content exactly on the edge; elastic movement then gives part of the pull
    // back. Pulled 100 past the low edge of a view of 100, the offset is -100 and its rubber about
    // -35.5, so subtracting leaves the content 35.5 past.
    position += offset;
    if (movementType == Movement::Elastic) {
        Rect cr, vr;
        bounds(cr, vr);
        for (int axis = 0; axis < 2; ++axis)
            if (at(offset, axis) != 0) at(position, axis) -= rubber(at(offset, axis), axis == 0 ? vr.w : vr.h);
    }
    setContentPosition(position);
}

void ScrollRect::lateUpdate() {
    if (!content) return;
    const float dt = gameTime().unscaledDeltaTime;
    // The drag branch divides by dt, so a step of zero must not get there.
    if (dt <= 0) return;
    Vec2 position = content->anchoredPosition();
    if (!dragging_) {
        Vec2 offset = edgeOffset({});
        Vec2 next = position;
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? horizontal : vertical)) continue;
            // A reference into velocity_, so the spring and the glide carry their speed over to
            // the next frame.
            float& speed = at(velocity_, axis);
            if (movementType == Movement::Elastic && at(offset, axis) != 0) {
                at(next, axis) = smoothDamp(at(position, axis), at(position, axis) + at(offset, axis), speed, elasticity, dt);
                // Cuts off the slow tail of the spring, where the speed would only creep towards
                // zero.
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, so 0.1 leaves a tenth
                // whatever the frame length.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                at(next, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // Content at rest is not written again.
        if (!(next == position)) {
            setContentPosition(next);
            // Clamped views never show past an edge, also while gliding.
            if (movementType == Movement::Clamped) {
                Vec2 fix = edgeOffset({});
                if (fix.x != 0 || fix.y != 0) {
                    setContentPosition(content->anchoredPosition() + fix);
                    // Only the axis that met an edge stops; the other glides on.
                    if (fix.x != 0) velocity_.x = 0;
                    if (fix.y != 0) velocity_.y = 0;
                }
            }
        }
    } else if (inertia && hasPrevious_) {
        Vec2 measured = (position - previousPosition_) / dt;
        // Blends towards the measured speed to even out jerky pointer moves: a frame of 0.02 s
        // takes a fifth of the difference, and one of 0.1 s or longer takes it all.
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
    }
    // Read again, because the code above may have moved the content since position was taken.
    previousPosition_ = content->anchoredPosition();
    hasPrevious_ = true;
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {};
    // Keeps the first drag frame after enabling from measuring speed against an old position.
    hasPrevious_ = false;
}

void ScrollRect::describe(TypeBuilder<ScrollRect>& t) {
    t.field("content", &ScrollRect::content);
    t.field("viewport", &ScrollRect::viewport);
    t.field("horizontal", &ScrollRect::horizontal);
    t.field("vertical", &ScrollRect::vertical);
    t.field("movementType", &ScrollRect::movementType);
    t.field("elasticity", &ScrollRect::elasticity);
    t.field("inertia", &ScrollRect::inertia);
    t.field("decelerationRate", &ScrollRect::decelerationRate);
    t.op("SetVerticalNormalizedPosition", &ScrollRect::setVerticalNormalizedPosition);
}

ENGINE_REGISTER_COMPONENT(ScrollRect)

}  // namespace engine
