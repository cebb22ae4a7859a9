// Feeds arbitrary bytes to the reader of a picture's settings file ("name.pix.json": nine-slice
// borders, pixels per unit); what it keeps must be numbers a renderer can use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    engine::SpriteAsset picture;
    engine::Resources::applyPictureSettings(picture, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.png.json");
    for (float v : {picture.borderLeft, picture.borderBottom, picture.borderRight, picture.borderTop})
        if (!std::isfinite(v) || v < 0) std::abort();
    if (!std::isfinite(picture.pixelsPerUnit) || picture.pixelsPerUnit <= 0) std::abort();
    return 0;
}
