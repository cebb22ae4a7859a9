// Feeds arbitrary bytes to the save store as save.db: the open with its integrity and layout checks,
// reads of every kind, a listing, and a write, as a start of the game does.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "FuzzFile.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(fuzzFolder()) / "data";
    std::error_code ec;
    fs::remove_all(folder, ec);  // the last input's file, journal and anything moved aside
    fs::create_directories(folder, ec);
    writeFuzzFile("data/save.db", data, size);
    engine::KeyValueStore store(folder.string());
    store.getInt("PlimsyLevel", 0);
    store.getFloat("ScrollPosition", 0);
    store.getString("Name", "");
    (void)store.all();
    store.setInt("PlimsyLevel", 1);
    if (store.getInt("PlimsyLevel", 0) != 1) __builtin_trap();
    return 0;
}
