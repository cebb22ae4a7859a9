#include "platform/resources/BakedPicture.h"

#include <zstd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/resources/PngFile.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'T', 'P', 'I', 'X'};

uint32_t le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool parseHeader(const unsigned char* h, int& width, int& height) {
    if (std::memcmp(h, kMagic, 4) != 0) return false;
    uint32_t w = le32(h + 4), hgt = le32(h + 8);
    if (w == 0 || hgt == 0 || w > PngFile::largestSide || hgt > PngFile::largestSide) return false;
    width = int(w);
    height = int(hgt);
    return true;
}

}  // namespace

bool BakedPicture::readSize(std::span<const uint8_t> header, int& width, int& height) {
    return header.size() >= headerBytes && parseHeader(header.data(), width, height);
}

bool BakedPicture::decode(std::span<const uint8_t> bytes, const std::string& name, int& width, int& height, std::vector<uint8_t>& rgba) {
    if (bytes.size() < headerBytes || !parseHeader(bytes.data(), width, height)) {
        Log::warning("picture \"" + name + "\" is not a baked picture");
        return false;
    }
    const size_t expected = size_t(width) * height * 4;
    const void* frame = bytes.data() + headerBytes;
    const size_t frameBytes = bytes.size() - headerBytes;
    if (ZSTD_getFrameContentSize(frame, frameBytes) != expected) {
        Log::warning("picture \"" + name + "\" is broken: it does not hold " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
        return false;
    }
    rgba.resize(expected);
    size_t got = ZSTD_decompress(rgba.data(), expected, frame, frameBytes);
    if (ZSTD_isError(got) || got != expected) {
        Log::warning("picture \"" + name + "\" is broken: " + (ZSTD_isError(got) ? ZSTD_getErrorName(got) : "it is short"));
        return false;
    }
    return true;
}

std::string BakedPicture::encode(int width, int height, const uint8_t* rgba, int level) {
    const size_t raw = size_t(width) * height * 4;
    std::string out(BakedPicture::headerBytes + ZSTD_compressBound(raw), '\0');
    std::memcpy(out.data(), kMagic, 4);
    for (int i = 0; i < 4; ++i) {
        out[4 + i] = char(uint32_t(width) >> (8 * i));
        out[8 + i] = char(uint32_t(height) >> (8 * i));
    }
    size_t packed = ZSTD_compress(out.data() + BakedPicture::headerBytes, out.size() - BakedPicture::headerBytes, rgba, raw, level);
    if (ZSTD_isError(packed)) return {};
    out.resize(BakedPicture::headerBytes + packed);
    return out;
}

bool BakedPicture::write(const std::string& file, int width, int height, const uint8_t* rgba) {
    // Decodes as fast as the lowest level; level 9 made the files a third smaller than that, 19 another
    // 14% (what a phone downloads); baking all 945 of them takes 28 s on 15 cores.
    constexpr int kLevel = 19;
    const std::string bytes = encode(width, height, rgba, kLevel);
    const std::string part = file + ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    std::error_code ec;
    if (bytes.empty() || !out.write(bytes.data(), std::streamsize(bytes.size())) || (out.close(), !out) ||
        (std::filesystem::rename(part, file, ec), ec)) {
        Log::error("picture \"" + file + "\" could not be written");
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

}  // namespace engine
