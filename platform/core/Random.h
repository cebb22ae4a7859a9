#pragma once
// Random draws as the game uses them: integers from low inclusive to high exclusive,
// floats with both ends inclusive. One seedable generator for the process; the same seed draws the
// same numbers on every platform.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void seed(uint64_t seed);
    // Integer in [low, high); returns low when high <= low.
    static int range(int low, int high);
    // Float in [low, high], both ends included.
    static float range(float low, float high);
    static float value() { return range(0.0f, 1.0f); }
    static std::mt19937_64& generator();
};

}  // namespace engine
