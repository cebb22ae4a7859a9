#pragma once
// Every file the game ships is read here, by asset path ("scenes/Home.json", "settings.json",
// "resources/Sounds/click.ogg"), never by opening a file on disk: the sources behind it are folders on
// the desktop and may be a phone's package or a browser's store elsewhere.
//
//   auto text = Assets::readText("scenes/Home.json");        // nullopt and a log line when missing
//   std::string file = Assets::find("resources/Plimsy/3", {".json"});   // first extension present
//
// Sources are searched in order and the first that has a path answers for it. By default they are
// the desktop's folders (DesktopAssets); another platform, or a test, calls setSources().
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/AssetSource.h"

namespace engine {

class Assets {
public:
    using Source = std::shared_ptr<const AssetSource>;
    static constexpr size_t defaultMaxBytes = size_t(64) << 20;

    static void setSources(std::vector<Source> sources);
    // Shorthand for folder sources, in order.
    static void setFolders(const std::vector<std::string>& folders);
    static std::vector<Source> sources();
    // Changes whenever the sources do: caches of what was read compare it and start over.
    static uint64_t generation();
    // "A, B, C": the sources in order, for messages.
    static std::string where();

    // A path is relative and stays inside its source (no "..", no backslash, no leading '/').
    static bool validPath(std::string_view path);
    static bool exists(const std::string& path);
    // stem + an extension that exists ("resources/Plimsy/3.json"), or empty: the first source holding
    // the stem in any of them wins, and within it the first extension listed.
    static std::string find(const std::string& stem, std::initializer_list<const char*> extensions);

    // The file's bytes; nothing and a log line when it is missing, larger than maxBytes or unreadable.
    static std::optional<std::vector<uint8_t>> readBytes(const std::string& path, size_t maxBytes = defaultMaxBytes);
    static std::optional<std::string> readText(const std::string& path, size_t maxBytes = defaultMaxBytes);
    // The same without the log line: `error` says why ("is missing", "is larger than 200 bytes").
    static std::optional<std::vector<uint8_t>> tryRead(const std::string& path, size_t maxBytes, std::string& error);
    // The first `count` bytes (a header), or nothing when the file is missing.
    static std::optional<std::vector<uint8_t>> readStart(const std::string& path, size_t count);
};

}  // namespace engine
