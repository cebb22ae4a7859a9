#pragma once
// On each cell of a coloured piece: finds the board cell under the cell's centre and whether it is
// free. It knows the board cell it was cut from: the only one it may land on.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class ColliderCollision : public engine::Component {
    ENGINE_COMPONENT(ColliderCollision)
public:
    engine::Weak<engine::Node> otherObj;  // the board cell found, or none
    bool isReplaceable = false;           // that cell is free ("Empty")
    engine::Weak<engine::Node> home;      // the board cell this part of the picture belongs on

    void CheckNow();
    static void describe(engine::TypeBuilder<ColliderCollision>&) {}
};
