#pragma once
// On each cell of a coloured piece: finds the board cell under the cell's centre and whether it is free.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class ColliderCollision : public engine::Component {
    ENGINE_COMPONENT(ColliderCollision)
public:
    engine::Weak<engine::Node> otherObj;  // the board cell found, or none
    bool isReplaceable = false;           // that cell is free ("Empty")

    void CheckNow();
    static void describe(engine::TypeBuilder<ColliderCollision>&) {}
};
