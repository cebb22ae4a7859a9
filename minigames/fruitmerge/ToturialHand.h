#pragma once
// The tutorial hand: it settles, then sweeps left and right under the spawn point for ever; the
// first release of the finger anywhere puts the whole tutorial overlay away.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class ToturialHand : public engine::Component {
    ENGINE_COMPONENT(ToturialHand)
public:
    void start() override;
    void update() override;
    static void describe(engine::TypeBuilder<ToturialHand>&) {}
};
