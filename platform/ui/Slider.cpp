/*
 * Keeps one stored value within a range and shows it by moving the anchors of the fill and the
 * handle. A press or drag becomes a fraction of the track's length, which is mapped to the range
 * and then stored by the same set() that serves calls from code. That function limits the value,
 * redraws and decides whether listeners hear of it.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasGroup.h"

namespace engine {

// Equal ends would divide by zero, so they count as 0. A descending range works too: from 10 down
// to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

bool Slider::isInteractable() const { return interactable && CanvasGroup::interactableAt(node()); }

bool Slider::set(float v, bool notify) {
    // std::clamp requires its lower bound first, and minValue may be the larger end.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value still redraws, since the range, direction or rectangles may have changed,
    // but no listener is called.
    if (v == value_) {
        updateVisuals();
        return false;
    }
    // Stored and drawn before the event, so a listener that reads value() gets the new one.
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
    return true;
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::updateVisuals() {
    float n = normalizedValue();
    // With TopToBottom at a quarter of the range, n becomes 0.75: the fill spans y from 0.75 to 1
    // and the handle sits at 0.75.
    if (reversed()) n = 1 - n;
    const int a = axis();
    if (Node* fill = fillRect.get()) {
        RectData& r = fill->rectData();
        Vec2 lo{0, 0}, hi{1, 1};
        if (a == 0) { (reversed() ? lo.x : hi.x) = n; }
        else { (reversed() ? lo.y : hi.y) = n; }
        r.anchorMin = lo;
        r.anchorMax = hi;
    }
    if (Node* handle = handleRect.get()) {
        RectData& r = handle->rectData();
        if (a == 0) { r.anchorMin = {n, 0}; r.anchorMax = {n, 1}; }
        else { r.anchorMin = {0, n}; r.anchorMax = {1, n}; }
    }
}

// The track the pointer moves along: the handle's parent, or else the fill's parent, or the slider.
void Slider::setFromPointer(Vec2 screen) {
    Node* track = handleRect && handleRect->parent() ? handleRect->parent()
                  : fillRect && fillRect->parent()   ? fillRect->parent()
                                                     : &node();
    Rect r = track->localRect();
    Vec2 p = track->inverseTransformPoint(screen);
    // The rectangle's origin need not be 0: with r.x = -50, r.w = 200 and p.x = 100 the fraction
    // is 0.75, which RightToLeft turns into 0.25. A track without length gives 0 instead of a
    // division by zero.
    float n = axis() == 0 ? (r.w > 0 ? (p.x - r.x) / r.w : 0) : (r.h > 0 ? (p.y - r.y) / r.h : 0);
    n = clamp01(n);
    if (reversed()) n = 1 - n;
    setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& d) {
    if (isInteractable()) setFromPointer(d.position);
}

void Slider::onDrag(PointerEventData& d) {
    if (isInteractable()) setFromPointer(d.position);
}

void Slider::describe(TypeBuilder<Slider>& t) {
    t.field("minValue", &Slider::minValue);
    t.field("maxValue", &Slider::maxValue);
    t.field("wholeNumbers", &Slider::wholeNumbers);
    // Bound to the stored value rather than to setValue(); start() then places the fill and the
    // handle.
    t.field("value", &Slider::value_);
    t.field("fillRect", &Slider::fillRect);
    t.field("handleRect", &Slider::handleRect);
    t.field("direction", &Slider::direction);
    t.field("interactable", &Slider::interactable);
    t.field("onValueChanged", &Slider::onValueChanged);
    t.op("SetValue", &Slider::setValue);
}

ENGINE_REGISTER_COMPONENT(Slider)

}  // namespace engine
