#pragma once
// One of the goods on a goods-sort shelf: picked up under the finger (it grows and turns
// see-through), carried above every shelf, and put down by the shelf or the background it is
// dropped on. The object's name is its item number; shelves compare names to tell kinds apart.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"

class DropObject;

class DragObject : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
    ENGINE_COMPONENT(DragObject)
public:
    // How close (in shelf pixels) an item must stand to a place to be on it when a drag begins.
    static constexpr float kPlaceTolerance = 1;

    engine::Vec3 dragObjPos;
    // The shelf the item belongs to: where it goes back to, or the shelf it was last dropped on.
    engine::Weak<engine::Node> ParentAfterDrag;
    engine::Weak<engine::Image> image;
    // The place it occupied when the current drag began.
    int index = 0;

    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;
    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;

    // Moves the item to place `place` of its shelf: a short glide, drawn above the other shelves.
    void settleAt(int place, float seconds);
    // Back to place `index` of ParentAfterDrag, which is marked taken: the refused drop flying home.
    void returnHome();
    // A shelf or the background has taken the item in this drag.
    void markDropHandled() { dropHandled = true; }
    bool isDragging() const { return dragging; }

    void awake() override;
    static void describe(engine::TypeBuilder<DragObject>& t);

private:
    DropObject* shelf() const;
    // Ends a glide still under way, so the item stands on its place.
    void finishGlide();

    bool pressed = false;
    bool dragging = false;
    bool dropHandled = false;
    engine::TweenHandle glide;
    engine::Vec3 glideTarget;
};
