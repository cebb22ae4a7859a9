#pragma once
// A drag-to-edge item: pushed against a side marker (a 2D collider named "Right" or "Left") it is
// solved and leaves the level. Its own 2D trigger collider, on a weightless body, meets the markers.
#include "levels/ItemGrip.h"
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"

class GameController;

class Testingtrigger : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::ITriggerHandler {
    ENGINE_COMPONENT(Testingtrigger)
public:
    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;
    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<Testingtrigger>& t);

private:
    void look(float alpha, bool blocks);

    engine::Weak<engine::CanvasGroup> canvasGroup;
    engine::Weak<GameController> gameController;
    bool isTriggered = false;
    ItemGrip grip;
};
