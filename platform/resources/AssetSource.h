#pragma once
// One place the game's files come from: a folder on the desktop, the package's own store on a phone
// or in a browser. Paths are asset paths ("scenes/Home.json", "resources/Plimsy/3.json"): relative,
// '/'-separated and already checked by Assets to stay inside the source. Pictures are decoded on
// worker threads, so every call must be safe from several threads at once.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool has(const std::string& path) const = 0;
    // The whole file when it holds at most maxBytes; otherwise nothing, and `error` says why in a few
    // words that follow the file's name ("is missing", "is larger than 200 bytes", "cannot be read").
    virtual std::optional<std::vector<uint8_t>> read(const std::string& path, size_t maxBytes, std::string& error) const = 0;
    // Its first `count` bytes (all of it when shorter), for a header read without the whole file.
    virtual std::optional<std::vector<uint8_t>> readStart(const std::string& path, size_t count) const = 0;
    // Names the source in messages ("/usr/share/tidyup").
    virtual std::string where() const = 0;
};

}  // namespace engine
