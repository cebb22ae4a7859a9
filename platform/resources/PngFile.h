#pragma once
// Reading PNG files: the size from the header alone, and the pixels decoded straight into RGBA
// rows, top to bottom, with no picture-sized copy on the way.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // No picture of the game is larger; a file claiming more is refused before any memory is taken.
    static constexpr uint32_t largestSide = 4096;

    // The size from the header (signature, then the IHDR chunk), without decoding; false when the
    // file is not a PNG or is larger than largestSide.
    static bool readSize(const std::string& file, int& width, int& height);
    // Decodes the file into RGBA rows; false (and a log line) when it cannot be read or decoded.
    static bool decode(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba);
};

}  // namespace engine
