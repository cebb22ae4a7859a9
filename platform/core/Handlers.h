#pragma once
// Event handler interfaces a component implements to hear pointer, drag, drop and physics events.
// The event system delivers pointer events to UI elements (and to world colliders, through physics
// picking). At the end of a drag it delivers, in order: pointer up to the pressed element, drop to the
// topmost drop handler under the pointer, end drag to the dragged element.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

class Node;
class Collider2D;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;        // canvas pixels, y up
    Vec2 delta;           // movement since the last event
    Vec2 pressPosition;   // where the press began
    Weak<Node> pointerPress;   // element that received pointer down
    Weak<Node> pointerDrag;    // element being dragged (null when nothing is dragged)
    Weak<Node> pointerEnter;   // element under the pointer
    Weak<Node> rawPointerPress;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;
    bool used = false;
    void use() { used = true; }
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void onPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void onPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void onPointerClick(PointerEventData&) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void onPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void onPointerExit(PointerEventData&) = 0; };
// A press landed on this drag handler; a drag may follow (a scroll view stops its glide here).
struct IInitializePotentialDragHandler { virtual ~IInitializePotentialDragHandler() = default; virtual void onInitializePotentialDrag(PointerEventData&) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void onBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void onDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void onEndDrag(PointerEventData&) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void onDrop(PointerEventData&) = 0; };

// Physics contacts, delivered after the physics step.
struct Collision2D {
    Weak<Node> other;            // the other body's node
    Collider2D* otherCollider = nullptr;
    Collider2D* collider = nullptr;
    Vec2 point;                  // a contact point in world units
    Vec2 normal;
    Vec2 relativeVelocity;
};

struct ITriggerHandler {
    virtual ~ITriggerHandler() = default;
    virtual void onTriggerEnter2D(Collider2D& other) {}
    virtual void onTriggerStay2D(Collider2D& other) {}
    virtual void onTriggerExit2D(Collider2D& other) {}
};
struct ICollisionHandler {
    virtual ~ICollisionHandler() = default;
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionStay2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}
    // Whether onCollisionStay2D is of use to this handler. A stay is described (its point, normal
    // and velocities) every physics step for every touching pair, so handlers that ignore stays
    // say so, and a pile of bodies at rest costs no more than the simulation itself.
    virtual bool hearsCollisionStay() const { return true; }
};
// A press that began on this node's collider: down, drag while held, released (anywhere), and
// released while still over the collider.
struct IColliderPressHandler {
    virtual ~IColliderPressHandler() = default;
    virtual void onMouseDown() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}
    virtual void onMouseUpAsButton() {}
};

}  // namespace engine
