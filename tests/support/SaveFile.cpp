/*
 * Reads and changes the prefs table of a SQLite save file from outside the game. Each call that
 * touches the database opens its own connection and closes it on return, so reads show what is
 * committed on disk. Reading calls report trouble through their result, while the changing ones go
 * through exec, which throws.
 */
#include "support/SaveFile.h"

#include <filesystem>
#include <stdexcept>

#include <sqlite3.h>

namespace testsupport {

namespace {

// sqlite3_close refuses while a statement is open, so statements must be finalized before this
// goes out of scope.
struct Connection {
    sqlite3* db = nullptr;
    Connection(const std::string& path, int flags) { sqlite3_open_v2(path.c_str(), &db, flags, nullptr); }
    ~Connection() { sqlite3_close(db); }
};

}  // namespace

nlohmann::json SaveFile::rows() const {
    nlohmann::json out = nlohmann::json::object();
    if (!std::filesystem::exists(path_)) return out;
    Connection c(path_, SQLITE_OPEN_READONLY);
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(c.db, "SELECT key, value FROM prefs", -1, &list, nullptr) != SQLITE_OK) return out;
    while (sqlite3_step(list) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        switch (sqlite3_column_type(list, 1)) {
            case SQLITE_INTEGER: out[key] = sqlite3_column_int64(list, 1); break;
            // Narrowed to float, so a stored 0.1 reads back as 0.1f and does not equal the double
            // 0.1.
            case SQLITE_FLOAT: out[key] = float(sqlite3_column_double(list, 1)); break;
            default: out[key] = reinterpret_cast<const char*>(sqlite3_column_text(list, 1)); break;
        }
    }
    sqlite3_finalize(list);
    return out;
}

std::string SaveFile::integrity() const {
    Connection c(path_, SQLITE_OPEN_READONLY);
    sqlite3_stmt* check = nullptr;
    std::string verdict = "unreadable";
    if (sqlite3_prepare_v2(c.db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    return verdict;
}

// A SQLite trigger watches one kind of statement, hence two. Their names are fixed, so a second
// call before allowWrites throws.
void SaveFile::refuseWritesOf(const std::string& key) const {
    // Keys in tests are plain names, safe to quote.
    for (const char* when : {"INSERT", "UPDATE"})
        exec(std::string("CREATE TRIGGER refuse_") + when + " BEFORE " + when + " ON prefs WHEN NEW.key = '" + key +
             "' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
}

void SaveFile::allowWrites() const {
    exec("DROP TRIGGER IF EXISTS refuse_INSERT");
    exec("DROP TRIGGER IF EXISTS refuse_UPDATE");
}

// Numbers go in as their JSON text, which SQL reads alike: {"coins": 5} adds VALUES('coins', 5).
// Rows under other keys stay.
void SaveFile::write(const nlohmann::json& rows) const {
    std::string sql = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    // Keys in tests are plain names, safe to quote.
    for (auto& [key, value] : rows.items()) sql += "INSERT OR REPLACE INTO prefs VALUES('" + key + "', " + value.dump() + ");";
    exec(sql, true);
}

// Without `create`, a missing file makes this throw instead of leaving a new, empty database
// behind.
void SaveFile::exec(const std::string& sql, bool create) const {
    Connection c(path_, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0));
    char* error = nullptr;
    if (sqlite3_exec(c.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string what = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(sql + ": " + what);
    }
}

}  // namespace testsupport
