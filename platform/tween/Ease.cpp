/*
 * Turns a tween's linear progress into eased progress, and converts curves to and from their names
 * in scene data. evaluate() settles both end points first, so the formulas run only for t strictly
 * between 0 and 1. The power, bounce and spring curves go through small helpers; the others are
 * written in place. The name table is indexed by the enum's number, so the enum, the switch and
 * the table have to change together.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>

#include "platform/core/Math.h"

namespace engine {
namespace {

float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Power curves: in = t^p, out mirrors it, in-out joins the two halves.
float ipow(float x, int p) {
    // p must be at least 1, because r already holds the first power.
    float r = x;
    while (--p > 0) r *= x;
    return r;
}
float inPow(float t, int p) { return ipow(t, p); }
float outPow(float t, int p) { return 1 - ipow(1 - t, p); }
// With p = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; the
// halves meet at 0.5.
float inOutPow(float t, int p) { return t < 0.5f ? ipow(2 * t, p) / 2 : 1 - ipow(-2 * t + 2, p) / 2; }

// A damped cosine pinned to 1 at t = 1: starts fast, overshoots by about 15 %, then settles.
float spring(float t) {
    constexpr float damping = 4.0f, frequency = 2.5f * kPi;
    // The cosine is zero at t = 0.2, 0.6 and 1: the curve first crosses its target at 0.2, drops
    // back through it at 0.6 and ends on it.
    return 1 - std::exp(-damping * t) * std::cos(frequency * t) * (1 - t);
}

// Sets how far the Back curves overshoot. InBack stays below 0 until t = kBack / (kBack + 1),
// about 0.63.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Sine speeds of the Elastic curves. With 10 * t in the sine one swing lasts 0.3 of the tween; the
// in-out curve uses 20 * t and swings once in 0.225.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

}  // namespace

// A NaN t fails the t > 0 test and gives 0; progress outside 0 to 1 is held at the nearer end.
float evaluate(Ease ease, float t) {
    // The end points are exact whatever rounding the formulas do.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Spring: return spring(t);
        case Ease::InQuad: return inPow(t, 2);
        case Ease::OutQuad: return outPow(t, 2);
        case Ease::InOutQuad: return inOutPow(t, 2);
        case Ease::InCubic: return inPow(t, 3);
        case Ease::OutCubic: return outPow(t, 3);
        case Ease::InOutCubic: return inOutPow(t, 3);
        case Ease::InQuart: return inPow(t, 4);
        case Ease::OutQuart: return outPow(t, 4);
        case Ease::InOutQuart: return inOutPow(t, 4);
        case Ease::InQuint: return inPow(t, 5);
        case Ease::OutQuint: return outPow(t, 5);
        case Ease::InOutQuint: return inOutPow(t, 5);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // Nears 2^-10, about 0.001, as t nears 0, so the exact 0 comes from the end point check
        // above.
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        // The circle curves rely on t being within 0 to 1; beyond it the square roots would get
        // negative arguments.
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            float u = 2 * t, v = 2 * t - 2;
            return t < 0.5f ? u * u * ((kBackInOut + 1) * u - kBackInOut) / 2
                            : (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
        }
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
        // The 0.75 shift makes the sine -1 at t = 0, so the curve starts from 1 - 1 = 0.
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic: {
            // At t = 0.5 this is sin(-pi / 2) = -1, and both halves give 0.5 there.
            float s = std::sin((20 * t - 11.125f) * kElasticInOut);
            return t < 0.5f ? -(std::exp2(20 * t - 10) * s) / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
        }
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only by a number outside the enum, which runs as linear, the name easeName gives it
    // too.
    return t;
}

namespace {
// Must follow the order of Ease entry by entry. A name too few still compiles and leaves an empty
// one at the end.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "linear",         "spring",
    "easeInQuad",     "easeOutQuad",     "easeInOutQuad",
    "easeInCubic",    "easeOutCubic",    "easeInOutCubic",
    "easeInQuart",    "easeOutQuart",    "easeInOutQuart",
    "easeInQuint",    "easeOutQuint",    "easeInOutQuint",
    "easeInSine",     "easeOutSine",     "easeInOutSine",
    "easeInExpo",     "easeOutExpo",     "easeInOutExpo",
    "easeInCirc",     "easeOutCirc",     "easeInOutCirc",
    "easeInBack",     "easeOutBack",     "easeInOutBack",
    "easeInElastic",  "easeOutElastic",  "easeInOutElastic",
    "easeInBounce",   "easeOutBounce",   "easeInOutBounce",
};
}  // namespace

std::string_view easeName(Ease ease) {
    int i = int(ease);
    return i >= 0 && i < kEaseCount ? kNames[size_t(i)] : std::string_view("linear");
}

// The match is exact, including case. An unknown name gives nullopt, so the caller can report it.
std::optional<Ease> easeFromName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[size_t(i)] == name) return Ease(i);
    return std::nullopt;
}

}  // namespace engine
