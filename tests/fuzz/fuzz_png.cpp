// Feeds arbitrary bytes to the PNG reader as a picture's bytes: its size from the header, then its pixels.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Log.h"
#include "platform/resources/PngFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    const std::span<const uint8_t> bytes(data, size);
    int w = 0, h = 0;
    engine::PngFile::readSize(bytes, w, h);
    std::vector<uint8_t> rgba;
    if (engine::PngFile::decode(bytes, "picture.png", w, h, rgba) && rgba.size() != size_t(w) * h * 4) __builtin_trap();
    return 0;
}
