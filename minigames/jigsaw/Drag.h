#pragma once
// On each coloured piece's holder: follows the pointer while play is live, full size while held,
// drawn above the other pieces. Bound to the holder's pointer events by its event trigger.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class Drag : public engine::Component {
    ENGINE_COMPONENT(Drag)
public:
    // A drag is in progress; one pointer drags at a time.
    static inline bool isdragging = false;

    void Pointer_Down();
    void dragObjects();
    void Pointer_Up();
    static void describe(engine::TypeBuilder<Drag>& t);
};
