/*
 * Integer and float draws here advance one shared generator, so the order of calls decides the
 * results.
 */
#include "platform/core/Random.h"

namespace engine {

std::mt19937_64& Random::generator() {
    static std::mt19937_64 gen(0x5eed1234u);
    return gen;
}

void Random::seed(uint64_t s) { generator().seed(s); }

int Random::range(int low, int high) { return range(generator(), low, high); }

float Random::range(float low, float high) {
    // An empty or reversed range returns before drawing, leaving the sequence where it was.
    if (high <= low) return low;
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    uint64_t bits = generator()() >> 40;
    float t = float(bits) / float((1u << 24) - 1);
    return low + (high - low) * t;
}

}  // namespace engine
