// Turns one PNG drawn by the build (an SVG's rasterisation) into the form the game reads
// (platform/resources/BakedPicture.h). The build ships only that form, so the PNG is a step on the way.
// Usage: bake_picture IN.png OUT.pix
#include <cstdio>
#include <vector>

#include "platform/resources/BakedPicture.h"
#include "platform/resources/PngFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.png OUT.pix\n", argv[0]);
        return 2;
    }
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!engine::PngFile::decodeFile(argv[1], width, height, rgba)) return 1;
    return engine::BakedPicture::write(argv[2], width, height, rgba.data()) ? 0 : 1;
}
