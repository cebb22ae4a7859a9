// Compares screenshots pixel by pixel, so a change meant to be invisible can be shown to be.
// Usage: compare_pictures [--tolerance N] A.png B.png [A2.png B2.png ...]
// For each pair it prints the pixels that differ by more than N (default 2, rounding) in any channel,
// and the largest difference; it exits 1 if any pair differs beyond N or does not match in size.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/resources/PngFile.h"

int main(int argc, char** argv) {
    int tolerance = 2, first = 1;
    if (argc > 2 && std::string(argv[1]) == "--tolerance") tolerance = std::atoi(argv[2]), first = 3;
    if (argc - first < 2 || (argc - first) % 2) {
        std::fprintf(stderr, "usage: %s [--tolerance N] A.png B.png [A2.png B2.png ...]\n", argv[0]);
        return 2;
    }
    bool same = true;
    for (int i = first; i + 1 < argc; i += 2) {
        int aw = 0, ah = 0, bw = 0, bh = 0;
        std::vector<uint8_t> pa, pb;
        if (!engine::PngFile::decodeFile(argv[i], aw, ah, pa) || !engine::PngFile::decodeFile(argv[i + 1], bw, bh, pb)) {
            std::printf("%s: could not read both pictures\n", argv[i]);
            same = false;
            continue;
        }
        if (aw != bw || ah != bh) {
            std::printf("%s: %dx%d against %dx%d\n", argv[i], aw, ah, bw, bh);
            same = false;
            continue;
        }
        size_t differing = 0;
        int largest = 0;
        for (size_t p = 0; p < pa.size(); p += 4) {
            int d = 0;
            for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(pa[p + c]) - int(pb[p + c])));
            largest = std::max(largest, d);
            if (d > tolerance) ++differing;
        }
        std::printf("%s: %zu of %d pixels differ by more than %d (largest difference %d)\n", argv[i], differing,
                    aw * ah, tolerance, largest);
        if (differing) same = false;
    }
    return same ? 0 : 1;
}
