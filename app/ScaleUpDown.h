#pragma once
// An endless pulse: from its first frame the element's scale goes to scaleMultiplier and back,
// `time` seconds each way, linear, for as long as it lives.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class ScaleUpDown : public engine::Component {
    ENGINE_COMPONENT(ScaleUpDown)
public:
    float scaleMultiplier = 1.1f;
    float time = 1.5f;

    void start() override;
    static void describe(engine::TypeBuilder<ScaleUpDown>& t);
};
