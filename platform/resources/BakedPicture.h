#pragma once
// The form the build writes every picture in ("name.pix"; the build ships no PNG beside it): a
// 16-byte header ("TPIX", width and height as 32-bit little-endian numbers, the version (2), the
// filter, two zero bytes), then the filtered RGBA rows, top to bottom, as one zstd frame. Files of
// version 1 (written before the header had a version) have a 12-byte header and unfiltered rows;
// they still read. It decodes about five times faster than a PNG (a full-screen background in ~3 ms
// instead of ~17).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class BakedPicture {
public:
    // The bytes at the start of a file of any version that give the picture's size.
    static constexpr size_t headerBytes = 12;

    // What the rows go through before zstd; the writer keeps whichever packs the picture smallest,
    // a filter only when that is at least 1% smaller than none.
    // Most of the game's flat-shaded art packs best as it is (zstd's matches take its runs and
    // repeated rows whole); a picture with soft shading or a tint across it packs smaller as
    // differences.
    enum class Filter : uint8_t {
        None = 0,
        Left = 1,             // each byte less the same channel of the pixel to its left
        GreenDifference = 2,  // red and blue less green, per pixel
    };

    // The picture's size from its header; false if the bytes are not a baked picture.
    static bool readSize(std::span<const uint8_t> header, int& width, int& height);
    // Decodes the bytes into RGBA rows; false (and a log line naming `name`) when they are not a
    // whole baked picture of a version this game reads.
    static bool decode(std::span<const uint8_t> bytes, const std::string& name, int& width, int& height, std::vector<uint8_t>& rgba);
    // The file's bytes for these RGBA rows, compressed at zstd's `level` through `filter`, or
    // through each filter keeping the smallest as above when none is given; empty when zstd fails.
    static std::string encode(int width, int height, const uint8_t* rgba, int level,
                              std::optional<Filter> filter = std::nullopt);
    // Writes the file for these RGBA rows at the build's level (aside, then moved into place, so a
    // game running meanwhile never reads half a file); false (and a log line) when it cannot.
    static bool write(const std::string& file, int width, int height, const uint8_t* rgba);
};

}  // namespace engine
