// Feeds arbitrary bytes to the reader of the build's baked pictures (a header, then zstd-packed RGBA).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzFile.h"
#include "platform/core/Log.h"
#include "platform/resources/BakedPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    const std::string file = writeFuzzFile("picture.pix", data, size);
    int w = 0, h = 0;
    engine::BakedPicture::readSize(file, w, h);
    std::vector<uint8_t> rgba;
    if (engine::BakedPicture::decode(file, w, h, rgba) && rgba.size() != size_t(w) * h * 4) __builtin_trap();
    return 0;
}
