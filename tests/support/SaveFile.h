#pragma once
// The save file as another program sees it: what is on disk (not what the game holds in memory),
// SQLite's own integrity verdict, and a way to make the disk refuse writes of one key for a while,
// which fails the whole transaction that carries it.
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

class SaveFile {
public:
    explicit SaveFile(std::string path) : path_(std::move(path)) {}

    // Writes these rows ({"key": int}), making the file and its table as the game does when there
    // is none: a player's progress set up before the game starts.
    void write(const nlohmann::json& rows) const;
    // Every row on disk as {"key": value}; an empty object when there is no file.
    nlohmann::json rows() const;
    // "ok", SQLite's list of problems, or "unreadable".
    std::string integrity() const;
    // Until allowWrites(), every transaction that writes `key` fails.
    void refuseWritesOf(const std::string& key) const;
    void allowWrites() const;

private:
    void exec(const std::string& sql, bool create = false) const;
    std::string path_;
};

}  // namespace testsupport
