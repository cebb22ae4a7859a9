// Feeds arbitrary bytes to the reader of the build's baked pictures (a header, then zstd-packed RGBA).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Log.h"
#include "platform/resources/BakedPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    const std::span<const uint8_t> bytes(data, size);
    int w = 0, h = 0;
    engine::BakedPicture::readSize(bytes, w, h);
    std::vector<uint8_t> rgba;
    if (engine::BakedPicture::decode(bytes, "picture.pix", w, h, rgba) && rgba.size() != size_t(w) * h * 4) __builtin_trap();
    return 0;
}
