#pragma once
// One tween preset of a UIElementTweener, as scene data writes it:
//   {"tweenType": "scale", "initialVector": [0.6, 0.6, 1], "finalVector": [1, 1, 1],
//    "waitInStart": 0.2, "time": 0.5, "animationType": "easeOutBack", "OnStartPlay": true}
// Keys left out keep their defaults; an unknown key is refused, so a misspelt one is never silently lost.
#include <string>

#include "app/TweenType.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"
#include "platform/tween/EaseField.h"

struct TweenProperties {
    TweenType tweenType = TweenType::position;
    engine::Vec3 initialVector{0, 0, 0};  // the start value (see SuddenMove)
    engine::Vec3 finalVector{0, 0, 0};
    float waitInStart = 0;  // seconds of game time before the tween starts
    float time = 1;         // seconds
    engine::Ease animationType = engine::Ease::InOutBack;
    bool OnStartPlay = false;  // plays whenever the element is enabled
    bool SuddenMove = false;   // a position or rotation preset jumps to initialVector first
};

namespace engine {
template <>
struct FieldCodec<TweenProperties> {
    static bool read(const Json& j, TweenProperties& v, LoadContext& ctx, std::string& e);
    static Json write(const TweenProperties& v, SaveContext& ctx);
};
}  // namespace engine
