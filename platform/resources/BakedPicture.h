#pragma once
// The form the build writes every picture in ("name.pix"; the build ships no PNG beside it): a
// 12-byte header ("TPIX", width and height as 32-bit little-endian numbers), then the RGBA rows,
// top to bottom, as one zstd frame. It decodes about five times faster than a PNG (a full-screen
// background in ~3 ms instead of ~17), at much the same size.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class BakedPicture {
public:
    static constexpr size_t headerBytes = 12;

    // The picture's size from its header; false if the bytes are not a baked picture.
    static bool readSize(std::span<const uint8_t> header, int& width, int& height);
    // Decodes the bytes into RGBA rows; false (and a log line naming `name`) when they are not a
    // whole baked picture.
    static bool decode(std::span<const uint8_t> bytes, const std::string& name, int& width, int& height, std::vector<uint8_t>& rgba);
    // The file's bytes for these RGBA rows, compressed at zstd's `level`.
    static std::string encode(int width, int height, const uint8_t* rgba, int level);
    // Writes the file for these RGBA rows at the build's level (aside, then moved into place, so a
    // game running meanwhile never reads half a file); false (and a log line) when it cannot.
    static bool write(const std::string& file, int width, int height, const uint8_t* rgba);
};

}  // namespace engine
