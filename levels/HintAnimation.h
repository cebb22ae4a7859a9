#pragma once
// A floating cue: each time it is shown it flies in (from the upper left when named "AddSec", else
// from the lower left) and grows down to size, then hides itself 1.5 s later.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"

class HintAnimation : public engine::Component {
    ENGINE_COMPONENT(HintAnimation)
public:
    void onEnable() override;
    static void describe(engine::TypeBuilder<HintAnimation>& t);

private:
    // A member, not a free coroutine: clang 14 cannot compile the free one with UBSan and coverage.
    engine::Routine hideLater();
};
