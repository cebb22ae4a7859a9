// Decoding one baked picture of the build into RGBA rows, as a worker thread does before a scene
// shows it (scene switches wait for the slowest). Each picture twice: the build's file, and the same
// pixels in the first version of the form (no filter, zstd level 19), the figure to stay near.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/BuildPaths.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/resources/BakedPicture.h"

namespace {

using engine::BakedPicture;

const char* const kPictures[] = {"Diagrams/0/14", "Backgrounds/sky", "Rotation/backdrop", "Level Images/34",
                                 "Items/apple"};

std::vector<uint8_t> pictureBytes(int index, bool firstVersion) {
    auto file = engine::Files::readBytes(std::string(TIDY_BUILD_ASSETS_DIR "/resources/") + kPictures[index] + ".pix");
    if (!file || !firstVersion) return file ? *file : std::vector<uint8_t>{};
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!BakedPicture::decode(*file, kPictures[index], w, h, rgba)) return {};
    // The first version's header is the size alone: the version, filter and padding bytes go.
    std::string bytes = BakedPicture::encode(w, h, rgba.data(), 19, BakedPicture::Filter::None);
    bytes.erase(BakedPicture::headerBytes, 4);
    return {bytes.begin(), bytes.end()};
}

void BM_DecodeBakedPicture(benchmark::State& state) {
    const std::vector<uint8_t> bytes = pictureBytes(int(state.range(0)), state.range(1) == 1);
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (bytes.empty() || !BakedPicture::decode(bytes, "bench", w, h, rgba)) {
        state.SkipWithError("the build's picture is missing or does not decode");
        return;
    }
    for (auto _ : state) {
        BakedPicture::decode(bytes, "bench", w, h, rgba);
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetLabel(std::string(kPictures[state.range(0)]) + " " + std::to_string(w) + "x" + std::to_string(h) + ", " +
                   std::to_string(bytes.size() / 1024) + " KiB" +
                   (state.range(1) == 1 ? "" : ", filter " + std::to_string(bytes[13])));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(rgba.size()));
}
BENCHMARK(BM_DecodeBakedPicture)
    ->ArgNames({"picture", "first_version"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
