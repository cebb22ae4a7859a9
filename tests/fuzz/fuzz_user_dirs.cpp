// Feeds arbitrary text as the player's user-dirs.dirs to the share sheet's pictures folder lookup.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/services/PicturesFolderShare.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string folder =
        engine::PicturesFolderShare::picturesFolderFromUserDirs(std::string_view(reinterpret_cast<const char*>(data), size), "/home/player");
    if (!folder.empty() && folder[0] != '/') __builtin_trap();
    return 0;
}
