/*
 * Scans each row inward from both ends to trim clear pixels, then walks what is left for its
 * longest fully opaque run.
 */
#include "platform/resources/RowSpan.h"

#include <cstddef>

namespace engine {

std::vector<RowSpan> rowSpans(const uint32_t* pixels, int w, int h) {
    std::vector<RowSpan> runs(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = pixels + size_t(y) * w;
        int begin = 0, end = w;
        while (begin < end && row[begin] >> 24 == 0) ++begin;
        while (end > begin && row[end - 1] >> 24 == 0) --end;
        // A wholly clear row ends with begin and end both at w, an empty span.
        runs[y].begin = begin, runs[y].end = end;
        for (int x = begin; x < end;) {
            if (row[x] >> 24 != 255) {
                ++x;
                continue;
            }
            int from = x;
            while (x < w && row[x] >> 24 == 255) ++x;
            // Strictly longer, so the first of equal runs is kept. Alphas 0, 255, 255, 128, 255
            // give [1, 5) and the opaque run [1, 3).
            if (x - from > runs[y].to - runs[y].from) runs[y].from = from, runs[y].to = x;
        }
    }
    return runs;
}

}  // namespace engine
