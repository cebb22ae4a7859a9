/*
 * Reads PNG pictures from memory through libpng's simplified API, or just their size by hand from
 * the first 24 bytes. readSize lets a caller know a picture's size early, and decode yields the
 * pixels later; both refuse a side above largestSide, and they write width and height only on
 * success.
 */
#include "platform/resources/PngFile.h"

#include <png.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace engine {

bool PngFile::readSize(std::span<const uint8_t> h, int& width, int& height) {
    if (h.size() < headerBytes) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A chunk is its length (4 bytes), its type, then its data, so after the 8-byte signature the
    // type IHDR stands at 12, the width at 16 and the height at 20.
    if (std::memcmp(h.data(), signature, 8) != 0 || std::memcmp(h.data() + 12, "IHDR", 4) != 0) return false;
    // PNG numbers are big-endian: the bytes 0, 0, 4, 0 give 1024.
    auto be32 = [&](int at) { return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | h[at + 3]; };
    uint32_t w = be32(16), hgt = be32(20);
    if (w == 0 || hgt == 0 || w > largestSide || hgt > largestSide) return false;
    width = int(w);
    height = int(hgt);
    return true;
}

bool PngFile::decode(std::span<const uint8_t> bytes, const std::string& name, int& width, int& height, std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log::warning("picture \"" + name + "\" could not be read: " + image.message);
        return false;
    }
    if (image.width > largestSide || image.height > largestSide) {
        Log::warning("picture \"" + name + "\" is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                     " pixels, larger than any picture of the game (" + std::to_string(largestSide) + " a side); not loaded");
        // begin_read left decoder state in the image, which finish_read would otherwise free.
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));  // at most 64 MiB within the limit: no 32-bit wrap
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        Log::warning("picture \"" + name + "\" could not be decoded: " + image.message);
        png_image_free(&image);
        return false;
    }
    width = int(image.width);
    height = int(image.height);
    return true;
}

bool PngFile::decodeFile(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba) {
    auto bytes = Files::readBytes(file);
    return bytes && decode(*bytes, file, width, height, rgba);
}

}  // namespace engine
