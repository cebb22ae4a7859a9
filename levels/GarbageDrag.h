#pragma once
// A throwable item: dropped on the bin of its own name (GarbageDrop) it shrinks into it and stays
// there; a wrong bin only shakes it.
#include "levels/ItemGrip.h"
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"

class GameController;

class GarbageDrag : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
    ENGINE_COMPONENT(GarbageDrag)
public:
    bool isrotaion = true;

    // Thrown into its bin: from now on it no longer catches the pointer.
    void thrown();
    // A bin refused it: it shakes and goes back to where it was picked up.
    void refused() { grip.goBack(); }
    bool isThrown() const { return thrown_; }

    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;
    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<GarbageDrag>& t);

private:
    bool playing() const;
    void lift();
    void solid();

    engine::Weak<engine::CanvasGroup> canvasGroup;
    engine::Weak<GameController> gameController;
    ItemGrip grip;
    bool thrown_ = false;
};
