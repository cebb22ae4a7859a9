#pragma once
// A loose item of a tidy level: picked up by the finger, dragged inside the canvas, dropped on its
// place (Dropitem). In a Placing level a placed item can be picked up again; in a Sequence level only
// the item placed last can, and pressing an earlier one locks it for the rest of the level.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"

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

    // Takes the item's name out of GameController.Taken if it is there.
    void RemovingItem();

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
    engine::Vec3 defaultAngle() const { return Default_angle; }

private:
    bool playing() const;
    // Shows or hides this item's place marker in the reference layer.
    void showMarker(bool show);

    engine::Weak<engine::CanvasGroup> canvasGroup;
    engine::Weak<GameController> gameController;
    bool SeqPlaced = false;
    bool isTrancsperancy = false;
    engine::Vec3 Default_angle;
    engine::Weak<engine::Node> canvasRect;
    engine::Weak<engine::Node> objectRect;
    engine::Vec2 pointerOffset;
    int z = 1;
};
