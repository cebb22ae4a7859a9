#pragma once
// An item or a place of the level tutorial: items (isDragable) are dragged once the hand has shown
// how; a place takes the item of its own name.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"

class TutorialDrag : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDropHandler {
    ENGINE_COMPONENT(TutorialDrag)
public:
    bool isDragable = false;

    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;
    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;
    void onDrop(engine::PointerEventData& eventData) override;

    void awake() override;
    static void describe(engine::TypeBuilder<TutorialDrag>& t);

private:
    bool live() const;
    void look(float alpha, bool blocks);

    engine::Weak<engine::CanvasGroup> canvasGroup;
};
