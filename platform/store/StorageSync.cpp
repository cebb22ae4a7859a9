#include "platform/store/StorageSync.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <map>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Each key's last commit, numbered; a copy that finishes makes every commit before its start lasting.
struct Copies {
    std::map<std::string, long> keys;
    long commits = 0;
    long copying = -1;  // the commit number the running copy started at (-1: none running)
};

Copies& copies() {
    static Copies c;
    return c;
}

void startCopy() {
    Copies& c = copies();
    if (c.copying >= 0 || c.keys.empty()) return;
    c.copying = c.commits;
    // FS.syncfs(false) copies the page's files out to the browser's storage (IndexedDB).
    EM_ASM({
        FS.syncfs(false, function(err) {
            if (err) console.error('saving to the browser storage failed: ' + err);
            Module.ccall('tidy_storage_copied', null, ['number'], [err ? 0 : 1]);
        });
    });
}

}  // namespace

void StorageSync::committed(const std::vector<std::string>& keys) {
    Copies& c = copies();
    ++c.commits;
    for (const auto& k : keys) c.keys[k] = c.commits;
    startCopy();
}

std::vector<std::string> StorageSync::pending() {
    std::vector<std::string> out;
    for (const auto& entry : copies().keys) out.push_back(entry.first);
    return out;
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void tidy_storage_copied(int ok) {
    using namespace engine;
    Copies& c = copies();
    const long upTo = c.copying;
    c.copying = -1;
    if (ok) {
        for (auto it = c.keys.begin(); it != c.keys.end();) it = it->second <= upTo ? c.keys.erase(it) : std::next(it);
    } else {
        Log::error("store: the browser did not keep the save; it is tried again with the next save");
        return;
    }
    startCopy();  // commits made while copying
}

#else

namespace engine {

void StorageSync::committed(const std::vector<std::string>&) {}
std::vector<std::string> StorageSync::pending() { return {}; }

}  // namespace engine

#endif
