#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/resources/BakedPicture.h"

using namespace engine;
using Filter = BakedPicture::Filter;

namespace {

struct Picture {
    const char* name;
    int width, height;
    std::vector<uint8_t> rgba;
};

// Pixels from a rule of (x, y, channel).
template <class Rule>
Picture picture(const char* name, int width, int height, Rule rule) {
    Picture p{name, width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) p.rgba[(size_t(y) * width + x) * 4 + c] = uint8_t(rule(x, y, c));
    return p;
}

std::vector<Picture> pictures() {
    std::mt19937 random(7);
    return {
        picture("opaque noise", 64, 48, [&](int, int, int c) { return c == 3 ? 255u : random() & 0xff; }),
        picture("clear", 40, 30, [](int, int, int) { return 0; }),
        // Channels that wrap when a neighbour or green is taken off them.
        picture("gradients", 256, 20,
                [](int x, int y, int c) {
                    return c == 0 ? x : c == 1 ? 255 - x : c == 2 ? y * 13 : x ^ y;
                }),
        picture("odd width, see-through noise", 37, 11, [&](int, int, int) { return random() & 0xff; }),
        picture("one pixel", 1, 1, [](int, int, int c) { return 40 * c + 3; }),
    };
}

}  // namespace

// Every filter gives back the very pixels it was given. Left to choose, the writer keeps the smallest,
// a filter only where it packs at least 1% smaller than none: smooth gradients go through one, noise
// through none.
TEST(BakedPictureTest, EveryFilterRoundTripsThePixelsAndTheWriterKeepsTheSmallest) {
    for (const Picture& p : pictures()) {
        std::vector<size_t> sizes;
        for (Filter f : {Filter::None, Filter::Left, Filter::GreenDifference}) {
            SCOPED_TRACE(std::string(p.name) + ", filter " + std::to_string(int(f)));
            const std::string bytes = BakedPicture::encode(p.width, p.height, p.rgba.data(), 3, f);
            sizes.push_back(bytes.size());
            int w = 0, h = 0;
            std::vector<uint8_t> rgba;
            ASSERT_TRUE(BakedPicture::decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, p.name, w,
                                             h, rgba));
            EXPECT_EQ(w, p.width);
            EXPECT_EQ(h, p.height);
            EXPECT_EQ(rgba, p.rgba);
        }
        const size_t smallest = *std::min_element(sizes.begin(), sizes.end());
        const size_t kept = BakedPicture::encode(p.width, p.height, p.rgba.data(), 3).size();
        EXPECT_EQ(kept, smallest < sizes[0] * 99 / 100 ? smallest : sizes[0]) << p.name;
    }
    const Picture gradients = pictures()[2], noise = pictures()[0];
    EXPECT_NE(BakedPicture::encode(gradients.width, gradients.height, gradients.rgba.data(), 3)[13], 0);
    EXPECT_EQ(BakedPicture::encode(noise.width, noise.height, noise.rgba.data(), 3)[13], 0);
}

// A file of the first version (the size, then zstd's frame of the rows, no version or filter) still
// reads; a header of a version or filter this game does not know is named and refused.
TEST(BakedPictureTest, TheFirstVersionStillReadsAndAnUnknownHeaderIsRefused) {
    const Picture p = pictures()[2];
    const std::string current = BakedPicture::encode(p.width, p.height, p.rgba.data(), 3, Filter::Left);
    std::string first = BakedPicture::encode(p.width, p.height, p.rgba.data(), 3, Filter::None);
    first.erase(BakedPicture::headerBytes, 4);
    auto changed = [&](size_t at, char to) {
        std::string bytes = current;
        bytes[at] = to;
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* logged;  // nullptr: it reads
    };
    const Case cases[] = {
        {"first version", first, nullptr},
        {"a later version", changed(12, 3), "of a version this game does not read (3)"},
        {"an unknown filter", changed(13, 9), "names no filter"},
        {"a padding byte set", changed(15, 1), "names no filter"},
        {"the header alone", current.substr(0, 14), "is broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        Log::Capture log;
        Log::setQuiet(true);
        const bool read = BakedPicture::decode({reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()},
                                               "Pic.pix", w, h, rgba);
        Log::setQuiet(false);
        EXPECT_EQ(read, c.logged == nullptr);
        if (read) EXPECT_EQ(rgba, p.rgba);
        else
            EXPECT_TRUE(log.contains(c.logged) && log.contains("Pic.pix"))
                << (log.lines().empty() ? "" : log.lines().back());
    }
}
