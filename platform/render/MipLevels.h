#pragma once
// Smaller copies of a picture for drawing it at less than its size: each level halves the one
// above, every pixel the area average of the 2 x 2 it covers, weighted by alpha so a clear
// pixel's colour does not bleed into an edge. Pixels are 32-bit words, alpha in the high byte,
// colours straight (not multiplied by alpha).
#include <cstdint>
#include <vector>

namespace engine {

struct MipLevels {
    // The level above halved: ceil(w / 2) x ceil(h / 2), an odd last column or row averaged alone.
    static std::vector<uint32_t> halve(const uint32_t* pixels, int w, int h);
    // The size of a level (0 is the picture's own), never below one pixel.
    static int sizeAt(int size, int level);
    // The level to draw from for a part of a w x h picture `partW` x `partH` of its pixels wide,
    // drawn over drawnW x drawnH output pixels: the smallest level still at least the drawn size,
    // so pictures drawn at their size or larger keep their own pixels.
    static int levelFor(int w, int h, float partW, float partH, float drawnW, float drawnH);
    // Levels below this size are not kept: a picture that small gains nothing from them.
    static constexpr int kMinSize = 8;
};

}  // namespace engine
