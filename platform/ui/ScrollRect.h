#pragma once
// A scroll view: the content moves inside the viewport under the finger, glides on after the finger
// lifts (inertia) and springs back when pulled past an edge (elastic). The normalised position runs
// from 0 (bottom / left edge shown) to 1 (top / right edge shown).
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/EnumField.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Weak<Node> content;
    Weak<Node> viewport;  // the node itself when not set
    bool horizontal = false;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;        // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f; // fraction of the speed left after one second

    float verticalNormalizedPosition() const { return normalizedPosition(1); }
    void setVerticalNormalizedPosition(float v) { setNormalizedPosition(1, v); }
    float horizontalNormalizedPosition() const { return normalizedPosition(0); }
    void setHorizontalNormalizedPosition(float v) { setNormalizedPosition(0, v); }
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {}; }

    void onInitializePotentialDrag(PointerEventData&) override { velocity_ = {}; }
    void onBeginDrag(PointerEventData&) override;
    void onDrag(PointerEventData&) override;
    void onEndDrag(PointerEventData&) override { dragging_ = false; }
    void lateUpdate() override;
    void onDisable() override;
    static void describe(TypeBuilder<ScrollRect>& t);

private:
    Node* view() const;
    // Content and view rectangles in the view's local space.
    bool bounds(Rect& contentRect, Rect& viewRect) const;
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(int axis, float value);
    // How far the content must move to be back within the view's edges.
    Vec2 edgeOffset(Vec2 delta) const;
    void setContentPosition(Vec2 anchored);
    Vec2 localPointer(Vec2 screen) const;

    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_;
    Vec2 velocity_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine

ENGINE_ENUM_FIELD(engine::ScrollRect::Movement, "Unrestricted", "Elastic", "Clamped")
