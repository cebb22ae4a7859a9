#pragma once
// The saved-state store: ints, floats and strings under text keys, in one SQLite file
// ("save.db" in the data folder, WAL journal, synchronous=FULL).
//
// Every write is its own committed transaction before the call returns, so a crash or a killed
// process never loses a write that was made. Every read names the default it gets when the key
// is absent or holds a value of another type.
//
// The game goes on whatever the save file looks like: a file that is not a database, or one that
// fails its integrity check, is moved aside (save.db.broken-<unix time>, with its -wal and -shm)
// and a fresh store is used; a data folder that cannot be created or written keeps the store in
// memory for the session. Each of these gives one log line.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class KeyValueStore {
public:
    static constexpr std::string_view fileName = "save.db";

    // Opens (creating the folder and the file when missing) dataFolder/save.db.
    explicit KeyValueStore(const std::string& dataFolder);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getInt(std::string_view key, int defaultValue) const;
    float getFloat(std::string_view key, float defaultValue) const;
    std::string getString(std::string_view key, std::string_view defaultValue) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Every key with its value, as one JSON object (what the automation driver's "store" answers).
    nlohmann::json all() const;

    // False when the store fell back to memory: nothing written this session survives it.
    bool persistent() const;
    // The save file's path (empty when the data folder could not be used).
    const std::string& path() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
