#pragma once
// Easing curves: map the linear progress t of a tween (0..1) to the eased progress.
// Every curve gives exactly 0 at t = 0 and exactly 1 at t = 1; in between, Back, Elastic and
// Spring overshoot (leave 0..1) on purpose.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    Spring,  // an ease-out that overshoots the target and settles on it
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = int(Ease::InOutBounce) + 1;

float evaluate(Ease ease, float t);

// Names as scene data writes them: "linear", "spring", "easeOutExpo", "easeInOutBack", ...
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
