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

    // Integer in [low, high) from a generator of the game's own (low when high <= low), drawn the same
    // way on every platform: std::uniform_int_distribution is drawn differently by each C++ library,
    // so a seeded run in the page (libc++) would play otherwise than on the desktop (libstdc++). This is
    // the desktop's way, Lemire's multiply and reject over all the generator's bits, so seeded desktop
    // runs play as they always have.
    template <class Generator>
    static int range(Generator& generator, int low, int high) {
        if (high <= low) return low;
        const uint64_t span = uint32_t(high) - uint32_t(low);
        if constexpr (Generator::max() - Generator::min() == UINT32_MAX) {
            const uint32_t span32 = uint32_t(span);
            uint64_t product = uint64_t(uint32_t(generator() - Generator::min())) * span32;
            if (uint32_t(product) < span32) {
                const uint32_t threshold = uint32_t(-span32) % span32;
                while (uint32_t(product) < threshold)
                    product = uint64_t(uint32_t(generator() - Generator::min())) * span32;
            }
            return int(int64_t(low) + int64_t(product >> 32));
        } else {
            static_assert(Generator::min() == 0 && Generator::max() == UINT64_MAX, "a 32- or 64-bit generator");
            unsigned __int128 product = static_cast<unsigned __int128>(generator()) * span;
            if (uint64_t(product) < span) {
                const uint64_t threshold = -span % span;
                while (uint64_t(product) < threshold) product = static_cast<unsigned __int128>(generator()) * span;
            }
            return int(int64_t(low) + int64_t(product >> 64));
        }
    }
};

}  // namespace engine
