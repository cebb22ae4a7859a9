// Feeds arbitrary bytes to the reader of a sound file's header (.wav RIFF chunks, the Ogg Vorbis
// identification header and last page).
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::AudioClipAsset clip;
    engine::readClipHeader(std::span<const uint8_t>(data, size), clip);
    return 0;
}
