#pragma once
// Binds a node's pointer, drag and drop events to operations named in scene data:
//   "EventTrigger": {"pointerDown": [{"target": "#piece", "op": "Drag.Pointer_Down"}],
//                    "drag": [...], "pointerUp": [...], "endDrag": [...]}
// Like any drag handler, it takes drags of its node for itself, also when only its pointer
// events are bound.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
    ENGINE_COMPONENT(EventTrigger)
public:
    UiEvent<> pointerDown, pointerUp, pointerClick, pointerEnter, pointerExit, beginDrag, drag, endDrag, drop;

    void onPointerDown(PointerEventData&) override { pointerDown.invoke(); }
    void onPointerUp(PointerEventData&) override { pointerUp.invoke(); }
    void onPointerClick(PointerEventData&) override { pointerClick.invoke(); }
    void onPointerEnter(PointerEventData&) override { pointerEnter.invoke(); }
    void onPointerExit(PointerEventData&) override { pointerExit.invoke(); }
    void onBeginDrag(PointerEventData&) override { beginDrag.invoke(); }
    void onDrag(PointerEventData&) override { drag.invoke(); }
    void onEndDrag(PointerEventData&) override { endDrag.invoke(); }
    void onDrop(PointerEventData&) override { drop.invoke(); }

    static void describe(TypeBuilder<EventTrigger>& t);
};

}  // namespace engine
