// Bakes every PNG below a resources folder into the form the game decodes fastest: "name.png" ->
// "name.pix" beside it (platform/resources/BakedPicture.h). Only pictures whose PNG is newer than
// their baked form are redone, several side by side; a baked form whose PNG is gone is removed.
// Usage: bake_pictures RESOURCES_DIR
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/resources/BakedPicture.h"
#include "platform/resources/PngFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 9;  // decodes as fast as the lowest level, and the files are a third smaller

bool bake(const fs::path& png, const fs::path& baked) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!engine::PngFile::decode(png.string(), width, height, rgba)) return false;
    std::string bytes = engine::BakedPicture::encode(width, height, rgba.data(), kLevel);
    // Written aside and moved into place, so a game running meanwhile never reads half a file.
    fs::path part = baked;
    part += ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (bytes.empty() || !out.write(bytes.data(), std::streamsize(bytes.size())) || (out.close(), !out)) {
        std::fprintf(stderr, "bake_pictures: %s could not be written\n", baked.c_str());
        return false;
    }
    fs::rename(part, baked);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCES_DIR\n", argv[0]);
        return 2;
    }
    std::vector<std::pair<fs::path, fs::path>> todo;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
        if (!entry.is_regular_file()) continue;
        const fs::path& p = entry.path();
        if (p.extension() == ".pix") {
            if (!fs::exists(fs::path(p).replace_extension(".png"))) fs::remove(p);
        } else if (p.extension() == ".png") {
            fs::path baked = fs::path(p).replace_extension(".pix");
            std::error_code ec;
            auto bakedTime = fs::last_write_time(baked, ec);
            if (ec || bakedTime < entry.last_write_time()) todo.emplace_back(p, baked);
        }
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        workers.emplace_back([&] {
            for (size_t k; (k = next++) < todo.size();)
                if (!bake(todo[k].first, todo[k].second)) failed = true;
        });
    for (auto& w : workers) w.join();
    if (!todo.empty()) std::printf("bake_pictures: %zu pictures baked\n", todo.size());
    return failed ? 1 : 0;
}
