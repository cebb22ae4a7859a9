#include "platform/resources/BakedPicture.h"

#include <zstd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/core/Log.h"
#include "platform/resources/PngFile.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'T', 'P', 'I', 'X'};
constexpr uint8_t kVersion = 2;
constexpr size_t kHeaderBytes = 16;
constexpr BakedPicture::Filter kFilters[] = {BakedPicture::Filter::None, BakedPicture::Filter::Left,
                                             BakedPicture::Filter::GreenDifference};

uint32_t le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool parseHeader(const unsigned char* h, int& width, int& height) {
    if (std::memcmp(h, kMagic, 4) != 0) return false;
    uint32_t w = le32(h + 4), hgt = le32(h + 8);
    if (w == 0 || hgt == 0 || w > PngFile::largestSide || hgt > PngFile::largestSide) return false;
    width = int(w);
    height = int(hgt);
    return true;
}

// The four bytes of a pixel added channel by channel, each wrapping on its own.
inline uint32_t addChannels(uint32_t a, uint32_t b) {
    return ((a & 0x7f7f7f7fu) + (b & 0x7f7f7f7fu)) ^ ((a ^ b) & 0x80808080u);
}

void applyFilter(BakedPicture::Filter filter, int width, int height, const uint8_t* rgba, uint8_t* out) {
    const size_t stride = size_t(width) * 4, bytes = stride * height;
    switch (filter) {
    case BakedPicture::Filter::None:
        std::memcpy(out, rgba, bytes);
        break;
    case BakedPicture::Filter::Left:
        for (size_t row = 0; row < bytes; row += stride) {
            std::memcpy(out + row, rgba + row, 4);
            for (size_t i = row + 4; i < row + stride; ++i) out[i] = uint8_t(rgba[i] - rgba[i - 4]);
        }
        break;
    case BakedPicture::Filter::GreenDifference:
        for (size_t i = 0; i < bytes; i += 4) {
            out[i] = uint8_t(rgba[i] - rgba[i + 1]);
            out[i + 1] = rgba[i + 1];
            out[i + 2] = uint8_t(rgba[i + 2] - rgba[i + 1]);
            out[i + 3] = rgba[i + 3];
        }
        break;
    }
}

// Sixteen bytes (four pixels) at a time, the compiler's vector types (SSE2 on a PC, SIMD in the page):
// at one byte at a time undoing a filter took longer than zstd took to unpack the picture.
typedef uint8_t Bytes16 __attribute__((vector_size(16)));
typedef uint32_t Pixels4 __attribute__((vector_size(16)));

Pixels4 load4(const uint8_t* p) {
    Pixels4 v;
    std::memcpy(&v, p, 16);
    return v;
}

void store4(uint8_t* p, Pixels4 v) { std::memcpy(p, &v, 16); }

Pixels4 addChannels4(Pixels4 a, Pixels4 b) { return Pixels4(Bytes16(a) + Bytes16(b)); }

// Each pixel plus the sum of those to its left, row by row: within four pixels by two shifted adds,
// then the last pixel of the four before carried over.
void undoLeft(uint8_t* rgba, size_t width, size_t height) {
    const Pixels4 none = {0, 0, 0, 0};
    for (size_t row = 0; row < height; ++row) {
        uint8_t* p = rgba + row * width * 4;
        uint8_t* const end = p + width * 4;
        Pixels4 carry = none;
        for (; p + 16 <= end; p += 16) {
            Pixels4 v = load4(p);
            v = addChannels4(v, __builtin_shufflevector(none, v, 0, 4, 5, 6));
            v = addChannels4(v, __builtin_shufflevector(none, v, 0, 1, 4, 5));
            v = addChannels4(v, carry);
            store4(p, v);
            carry = __builtin_shufflevector(v, v, 3, 3, 3, 3);
        }
        for (uint32_t left = carry[0]; p < end; p += 4) {
            uint32_t v;
            std::memcpy(&v, p, 4);
            left = addChannels(v, left);
            std::memcpy(p, &left, 4);
        }
    }
}

void undoGreenDifference(uint8_t* rgba, size_t pixels) {
    size_t p = 0;
    for (; p + 4 <= pixels; p += 4) {
        const Pixels4 v = load4(rgba + p * 4);
        const Pixels4 green = (v >> 8) & 0xffu;
        store4(rgba + p * 4, addChannels4(v, green | green << 16));
    }
    for (uint8_t* px = rgba + p * 4; p < pixels; ++p, px += 4) {
        px[0] = uint8_t(px[0] + px[1]);
        px[2] = uint8_t(px[2] + px[1]);
    }
}

void undoFilter(BakedPicture::Filter filter, int width, int height, uint8_t* rgba) {
    switch (filter) {
    case BakedPicture::Filter::None:
        break;
    case BakedPicture::Filter::Left:
        undoLeft(rgba, size_t(width), size_t(height));
        break;
    case BakedPicture::Filter::GreenDifference:
        undoGreenDifference(rgba, size_t(width) * height);
        break;
    }
}

std::string encodeWith(BakedPicture::Filter filter, int width, int height, const uint8_t* rgba, int level) {
    const size_t raw = size_t(width) * height * 4;
    std::vector<uint8_t> filtered(raw);
    applyFilter(filter, width, height, rgba, filtered.data());
    std::string out(kHeaderBytes + ZSTD_compressBound(raw), '\0');
    std::memcpy(out.data(), kMagic, 4);
    for (int i = 0; i < 4; ++i) {
        out[4 + i] = char(uint32_t(width) >> (8 * i));
        out[8 + i] = char(uint32_t(height) >> (8 * i));
    }
    out[12] = char(kVersion);
    out[13] = char(filter);
    size_t packed = ZSTD_compress(out.data() + kHeaderBytes, out.size() - kHeaderBytes, filtered.data(), raw, level);
    if (ZSTD_isError(packed)) return {};
    out.resize(kHeaderBytes + packed);
    return out;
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
    // Version 1 had no version byte: its zstd frame follows the size.
    size_t start = headerBytes;
    Filter filter = Filter::None;
    const bool firstVersion = bytes.size() >= headerBytes + 4 && le32(bytes.data() + headerBytes) == ZSTD_MAGICNUMBER;
    if (!firstVersion) {
        if (bytes.size() < kHeaderBytes || bytes[12] != kVersion) {
            Log::warning("picture \"" + name + "\" is broken or of a version this game does not read" +
                         (bytes.size() > 12 ? " (" + std::to_string(bytes[12]) + ")" : std::string()));
            return false;
        }
        if (bytes[13] > uint8_t(Filter::GreenDifference) || bytes[14] != 0 || bytes[15] != 0) {
            Log::warning("picture \"" + name + "\" is broken: its header names no filter this game knows");
            return false;
        }
        filter = Filter(bytes[13]);
        start = kHeaderBytes;
    }
    const size_t expected = size_t(width) * height * 4;
    const void* frame = bytes.data() + start;
    const size_t frameBytes = bytes.size() - start;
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
    undoFilter(filter, width, height, rgba.data());
    return true;
}

std::string BakedPicture::encode(int width, int height, const uint8_t* rgba, int level, std::optional<Filter> filter) {
    if (filter) return encodeWith(*filter, width, height, rgba, level);
    // Each filter is tried on its own thread where there are threads (the build's tools bake
    // hundreds of pictures at zstd's slowest level); zstd failing on any of them fails the picture.
    std::string tried[std::size(kFilters)];
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    for (size_t i = 0; i < std::size(kFilters); ++i) tried[i] = encodeWith(kFilters[i], width, height, rgba, level);
#else
    std::vector<std::thread> threads;
    for (size_t i = 1; i < std::size(kFilters); ++i)
        threads.emplace_back([&, i] { tried[i] = encodeWith(kFilters[i], width, height, rgba, level); });
    tried[0] = encodeWith(kFilters[0], width, height, rgba, level);
    for (std::thread& t : threads) t.join();
#endif
    // A filter costs decoding time (up to twice zstd's on the flattest pictures): it has to earn it.
    std::string* best = &tried[0];
    for (std::string& t : tried) {
        if (t.empty()) return {};
        if (t.size() < best->size() && t.size() < tried[0].size() * 99 / 100) best = &t;
    }
    return std::move(*best);
}

bool BakedPicture::write(const std::string& file, int width, int height, const uint8_t* rgba) {
    // zstd decodes every level about as fast. Level 9 made the files a third smaller than the
    // lowest, 19 another 14%, 22 another 2.5% (what a phone downloads); trying the three filters
    // took 0.1 MB more off the build's 9.8 MB of pictures.
    constexpr int kLevel = 22;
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
