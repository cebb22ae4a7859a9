#pragma once
// The saved-state store: ints, floats and strings under text keys, in one SQLite file
// ("save.db" in the data folder, WAL journal, synchronous=FULL).
//
// Every write is one committed transaction before the call returns (a batch of keys that belong
// together is one transaction too), so a crash or a killed process never loses a write that was
// made and never keeps half of a batch. Every read names the default it gets when the key is
// absent or holds a value of another type.
//
// The game goes on whatever the save file or the disk does, and never shows the player a fresh game
// over progress it could read:
// - a file that is not a database, fails its integrity check, or is a database of another layout
//   (not exactly our one table) is moved aside (save.db.broken-<unix time>, with its -wal and -shm)
//   untouched, and a fresh store is used;
// - a file that can be read but not written (read-only file or folder, full disk at start) is
//   played from, read-only; new values are kept in memory for the session;
// - a data folder that cannot be used at all keeps every value in memory for the session;
// - a write that fails (disk full mid-session) keeps its values in memory, where every later read
//   sees them, and they are retried with each later write until one succeeds.
// Each of these says so once in the log; unsaved() names the keys not on disk.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/store/StoredValue.h"

namespace engine {

class KeyValueStore {
public:
    static constexpr std::string_view fileName = "save.db";

    // Opens (creating the folder and the file when missing) dataFolder/save.db.
    explicit KeyValueStore(const std::string& dataFolder);
    // Makes a last attempt to save values still held in memory.
    ~KeyValueStore();
    // The same, ahead of the destructor, for a process about to end: every value is on disk (or said
    // not to be) and the file is closed. Later reads see only what is in memory, later writes stay there.
    void close();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getInt(std::string_view key, int defaultValue) const;
    float getFloat(std::string_view key, float defaultValue) const;
    std::string getString(std::string_view key, std::string_view defaultValue) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    // Every value in one transaction, with any values still waiting from failed writes.
    void write(const StoredValues& values);

    // Every key with its value, as one JSON object (what the automation driver's "store" answers).
    nlohmann::json all() const;
    // The keys whose current value is only in memory (sorted).
    std::vector<std::string> unsaved() const;
    // Some value is only in memory: progress is not being saved right now.
    bool holdsUnsaved() const;

    // False when writes cannot reach the file this session (read-only or memory only).
    bool persistent() const;
    // The save file's path (empty when the data folder could not be used).
    const std::string& path() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
