/*
 * Publishes the trigger's events under the names scene data uses to bind operations. The handlers
 * in the class invoke the matching event and do not pass the pointer data on.
 */
#include "platform/ui/EventTrigger.h"

namespace engine {

void EventTrigger::describe(TypeBuilder<EventTrigger>& t) {
    t.field("pointerDown", &EventTrigger::pointerDown);
    t.field("pointerUp", &EventTrigger::pointerUp);
    t.field("pointerClick", &EventTrigger::pointerClick);
    t.field("pointerEnter", &EventTrigger::pointerEnter);
    t.field("pointerExit", &EventTrigger::pointerExit);
    t.field("beginDrag", &EventTrigger::beginDrag);
    t.field("drag", &EventTrigger::drag);
    t.field("endDrag", &EventTrigger::endDrag);
    t.field("drop", &EventTrigger::drop);
}

ENGINE_REGISTER_COMPONENT(EventTrigger)

}  // namespace engine
