#pragma once
// One of the celebrations of a big merge (Seven to Eleven) or of two largest fruits bursting: each
// time its object is activated it springs in with its confetti, holds a moment and shrinks away,
// then turns itself off.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class MergeCelebration : public engine::Component {
    ENGINE_COMPONENT(MergeCelebration)
public:
    float holdSeconds = 1.2f;

    void onEnable() override;
    static void describe(engine::TypeBuilder<MergeCelebration>& t);

private:
    engine::Routine show();
};
