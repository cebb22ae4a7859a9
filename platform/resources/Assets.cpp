/*
 * Serves files by asset path from an ordered list of sources shared by the whole process. A lookup
 * checks the path, takes the current list and asks its sources in turn; the first that has the
 * path answers, and if its read fails the later ones are not tried. readText() builds on
 * readBytes(), which adds the log line to tryRead().
 */
#include "platform/resources/Assets.h"

#include <atomic>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/resources/DesktopAssets.h"
#include "platform/resources/FolderAssetSource.h"

namespace engine {

namespace {

using SourceList = std::vector<Assets::Source>;

// The mutex guards the `sources` pointer. The list behind it is never altered, only replaced, so
// readers need the lock just to copy the pointer. `generation` is atomic because it is read
// without the lock.
struct State {
    std::mutex mutex;
    std::shared_ptr<const SourceList> sources;
    std::atomic<uint64_t> generation{1};
};

State& state() {
    static State s;
    return s;
}

// The sources as they are now; a copy of the list's pointer, so a swap never pulls it from under a reader.
std::shared_ptr<const SourceList> current() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Null means no sources were set yet; an empty list that was set stays empty. The defaults are
    // built under the mutex, so DesktopAssets::sources() must not call back into anything here
    // that locks it.
    if (!s.sources) s.sources = std::make_shared<SourceList>(DesktopAssets::sources());
    return s.sources;
}

// The list owns the returned source, so the caller must hold the list for as long as it uses the
// pointer.
const AssetSource* holder(const SourceList& list, const std::string& path) {
    for (auto& source : list)
        if (source->has(path)) return source.get();
    return nullptr;
}

}  // namespace

void Assets::setSources(std::vector<Source> sources) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.sources = std::make_shared<SourceList>(std::move(sources));
    ++s.generation;
}

void Assets::setFolders(const std::vector<std::string>& folders) {
    std::vector<Source> sources;
    for (auto& f : folders) sources.push_back(std::make_shared<FolderAssetSource>(f));
    setSources(std::move(sources));
}

std::vector<Assets::Source> Assets::sources() { return *current(); }

uint64_t Assets::generation() {
    current();  // the default sources count as the first generation
    return state().generation.load();
}

std::string Assets::where() {
    std::string out;
    for (auto& source : *current()) out += (out.empty() ? "" : ", ") + source->where();
    return out.empty() ? "no asset source" : out;
}

bool Assets::validPath(std::string_view path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    // Only a whole part equal to ".." is refused: "a/../b" fails, "a..b" passes.
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool Assets::exists(const std::string& path) { return validPath(path) && holder(*current(), path); }

std::string Assets::find(const std::string& stem, std::initializer_list<const char*> extensions) {
    if (!validPath(stem)) return {};
    // Sources are the outer loop, so with {".json", ".txt"} a first source holding only the .txt
    // wins over a second holding the .json.
    for (auto& source : *current())
        for (const char* ext : extensions)
            if (std::string path = stem + ext; source->has(path)) return path;
    return {};
}

std::optional<std::vector<uint8_t>> Assets::tryRead(const std::string& path, size_t maxBytes, std::string& error) {
    if (!validPath(path)) {
        error = "is not a path inside the game's files";
        return std::nullopt;
    }
    // Holding `list` until the read returns keeps the source alive if another thread calls
    // setSources() meanwhile.
    auto list = current();
    const AssetSource* source = holder(*list, path);
    if (!source) {
        error = "is missing";
        return std::nullopt;
    }
    return source->read(path, maxBytes, error);
}

std::optional<std::vector<uint8_t>> Assets::readBytes(const std::string& path, size_t maxBytes) {
    std::string error;
    auto bytes = tryRead(path, maxBytes, error);
    if (!bytes) Log::warning("asset \"" + path + "\" " + error + " (looked in " + where() + ")");
    return bytes;
}

std::optional<std::string> Assets::readText(const std::string& path, size_t maxBytes) {
    auto bytes = readBytes(path, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> Assets::readStart(const std::string& path, size_t count) {
    if (!validPath(path)) return std::nullopt;
    auto list = current();
    const AssetSource* source = holder(*list, path);
    return source ? source->readStart(path, count) : std::nullopt;
}

}  // namespace engine
