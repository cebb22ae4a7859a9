#pragma once
// The ball remover of a continued round: while its object is active, every fruit that touches its
// trigger (the top of the container) is removed. It stays active until a physics step has run, so
// the fruits are cleared however the frames fall, then lets play go on and turns itself off.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

class TopBallDestroyer : public engine::Component, public engine::ITriggerHandler {
    ENGINE_COMPONENT(TopBallDestroyer)
public:
    void onEnable() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    static void describe(engine::TypeBuilder<TopBallDestroyer>&) {}

private:
    engine::Routine finish();
    int stepsSinceEnabled_ = 0;
};
