#pragma once
// The top band of the container (a trigger). A landed fruit that stays in it starts a game-over
// check; one that leaves it before the check ends is let off.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

class FruitMerge;
class Fruit;

class Top : public engine::Component, public engine::ITriggerHandler {
    ENGINE_COMPONENT(Top)
public:
    void onTriggerStay2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;
    static void describe(engine::TypeBuilder<Top>&) {}

private:
    static Fruit* landedFruit(engine::Collider2D& other);
};
