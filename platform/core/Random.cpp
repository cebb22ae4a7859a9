#include "platform/core/Random.h"

namespace engine {

std::mt19937_64& Random::generator() {
    static std::mt19937_64 gen(0x5eed1234u);
    return gen;
}

void Random::seed(uint64_t s) { generator().seed(s); }

int Random::range(int low, int high) {
    if (high <= low) return low;
    // Our own draw, not std::uniform_int_distribution's: each C++ library draws that its own way, so
    // the page (libc++) picked other numbers than the desktop (libstdc++) from the same seed, the
    // rotation level's background colour among them. This is the desktop's way (Lemire's multiply
    // and reject over the generator's 64 bits), so a seeded desktop run plays as it always has.
    const uint64_t span = uint32_t(high) - uint32_t(low);
    unsigned __int128 product = static_cast<unsigned __int128>(generator()()) * span;
    if (uint64_t(product) < span) {
        const uint64_t threshold = -span % span;
        while (uint64_t(product) < threshold) product = static_cast<unsigned __int128>(generator()()) * span;
    }
    return int(int64_t(low) + int64_t(product >> 64));
}

float Random::range(float low, float high) {
    if (high <= low) return low;
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    uint64_t bits = generator()() >> 40;
    float t = float(bits) / float((1u << 24) - 1);
    return low + (high - low) * t;
}

}  // namespace engine
