#pragma once
// Files in the data folders: existence, delete, atomic writes, reads, listing by pattern, copies.
// Every call reports failure through its result and a log line; nothing here throws.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static bool exists(const std::string& path);
    // True when the file is gone afterwards (also when it never existed).
    static bool remove(const std::string& path);

    // Written to a temporary file beside the target, flushed to disk, then renamed over it: a reader
    // sees the old content or the new one, never half of it. Missing parent folders are created.
    static bool writeBytes(const std::string& path, std::span<const uint8_t> bytes);
    static bool writeText(const std::string& path, std::string_view text);

    // Only a regular file is read (a pipe or a device in its place is never opened for long, so
    // nothing blocks), and only one of at most maxBytes: anything else gives nothing and a log line.
    static constexpr size_t defaultMaxBytes = size_t(64) << 20;
    static std::optional<std::vector<uint8_t>> readBytes(const std::string& path, size_t maxBytes = defaultMaxBytes);
    static std::optional<std::string> readText(const std::string& path, size_t maxBytes = defaultMaxBytes);

    // Regular files directly in folder whose names match pattern ('*' any run, '?' one character),
    // as full paths in name order. A missing folder lists nothing.
    static std::vector<std::string> list(const std::string& folder, std::string_view pattern);
    static bool matches(std::string_view name, std::string_view pattern);

    // Copies over an existing target, atomically like the writes.
    static bool copy(const std::string& from, const std::string& to);

    // folder + "/" + name, where name must be a plain relative path that stays inside folder
    // (no "..", no absolute path, no empty name); anything else gives empty and a log line.
    static std::string join(const std::string& folder, std::string_view name);

    static bool createFolder(const std::string& folder);
};

}  // namespace engine
