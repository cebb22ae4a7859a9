#pragma once
// Reading PNG pictures: the size from the header alone, and the pixels decoded straight into RGBA
// rows, top to bottom, with no picture-sized copy on the way.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // No picture of the game is larger; a file claiming more is refused before any memory is taken.
    static constexpr uint32_t largestSide = 4096;
    // The bytes readSize needs: the signature and the IHDR chunk's size fields.
    static constexpr size_t headerBytes = 24;

    // The size from the header, without decoding; false when the bytes are not a PNG or it is larger
    // than largestSide.
    static bool readSize(std::span<const uint8_t> header, int& width, int& height);
    // Decodes a PNG's bytes into RGBA rows; false (and a log line naming `name`) when it cannot be.
    static bool decode(std::span<const uint8_t> bytes, const std::string& name, int& width, int& height, std::vector<uint8_t>& rgba);
    // The same for a file on disk (the build's tools).
    static bool decodeFile(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba);
};

}  // namespace engine
