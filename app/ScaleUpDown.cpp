/*
 * Starts one looping scale tween, whose target is built from Vec3::one() and not from the
 * element's current scale: 1.1 gives (1.1, 1.1, 1.1).
 */
#include "app/ScaleUpDown.h"

#include "platform/tween/Tween.h"

void ScaleUpDown::start() {
    engine::Tween::scale(&node(), engine::Vec3::one() * scaleMultiplier, time)
        .ease(engine::Ease::Linear)
        .loop(engine::LoopType::PingPong);
}

void ScaleUpDown::describe(engine::TypeBuilder<ScaleUpDown>& t) {
    t.field("scaleMultiplier", &ScaleUpDown::scaleMultiplier);
    t.field("time", &ScaleUpDown::time);
}

ENGINE_REGISTER_COMPONENT(ScaleUpDown)
