#pragma once
// A loose item of a tidy level: picked up by the finger, dragged inside the play area, dropped on its
// place (Dropitem). In a Placing level a placed item can be picked up again; in a Sequence level only
// the item placed last can, and pressing an earlier one locks it for the rest of the level.
// A placed item that is only tapped (pressed and let go without a drag) stays placed; while held an
// item is drawn above every other item and place of its level.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "levels/ItemGrip.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"

class Dropitem;
class GameController;

class DragManager : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
    ENGINE_COMPONENT(DragManager)
public:
    int SiblingIndex = 0;
    bool isrotaion = true;

    // Takes the item out of the level's placed items if it is there.
    void RemovingItem();
    // Called by the place that settled this item: a tap on the item settles it there again.
    void settledOn(Dropitem* place);
    // A place refused it: back onto the place it was taken from (counted again), or back to where
    // it was picked up.
    void refused();

    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;
    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<DragManager>& t);

    // Read by tests and the level tools.
    bool seqPlaced() const { return SeqPlaced; }
    engine::Vec3 defaultAngle() const { return grip.restAngle(); }

private:
    bool playing() const;
    bool isSequence() const;
    // Shows or hides this item's place marker in the reference layer.
    void showMarker(bool show);
    // A placed item pressed and let go without a drag goes back onto its place, counted again.
    void returnToPlace();

    engine::Weak<engine::CanvasGroup> canvasGroup;
    engine::Weak<GameController> gameController;
    bool SeqPlaced = false;
    bool isTrancsperancy = false;
    ItemGrip grip;

    engine::Weak<Dropitem> place;        // the place it was last settled on
    bool placedWhenPressed = false;
    bool dragged = false;
};
