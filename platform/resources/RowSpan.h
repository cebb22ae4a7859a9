#pragma once
// What a row of a picture shows: every pixel that is not clear lies in [begin, end), and [from, to)
// is its longest run of fully opaque pixels. Outside [begin, end) nothing is drawn at all (a triangle
// fills half its box, a round button three quarters); drawn untinted, the opaque run is copied rather
// than blended (a background, the middle of a panel).
#include <cstdint>
#include <vector>

namespace engine {

struct RowSpan {
    int begin = 0, end = 0;
    int from = 0, to = 0;
};

// The spans of a picture's rows; pixels are 32-bit words with alpha in the high byte.
std::vector<RowSpan> rowSpans(const uint32_t* pixels, int w, int h);

}  // namespace engine
