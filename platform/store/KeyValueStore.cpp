#include "platform/store/KeyValueStore.h"

#include <charconv>
#include <climits>
#include <ctime>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "platform/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps each value's own kind (integer, real, text):
// that kind is the value's type in the store.
constexpr const char* schemaSql = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* readSql = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* writeSql = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)";
constexpr const char* listSql = "SELECT key, value FROM prefs ORDER BY key";

enum class OpenResult { Ok, Damaged, Unusable };

OpenResult classify(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::Damaged : OpenResult::Unusable;
}

// A float as JSON shows it: the shortest decimal that reads back as the same float (0.1, not 0.100000001).
double shortestDecimal(float value) {
    char text[32];
    auto printed = std::to_chars(text, text + sizeof text, value);
    double shown = value;
    std::from_chars(text, printed.ptr, shown);
    return shown;
}

// Renames the damaged file and its journal files to <file>.broken-<unix time>[-n]; empty on failure.
std::string moveAside(const std::string& file, std::string& error) {
    std::string base = file + ".broken-" + std::to_string(std::time(nullptr));
    std::string target = base;
    for (int n = 2; fs::exists(target) || fs::exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file, target, ec);
    // A journal left beside a fresh file would be replayed into it, so it must go with the file.
    for (const char* suffix : {"-wal", "-shm"})
        if (!ec && fs::exists(file + suffix)) fs::rename(file + suffix, target + suffix, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    return target;
}

}  // namespace

struct KeyValueStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* readStmt = nullptr;
    sqlite3_stmt* writeStmt = nullptr;
    std::string path;
    bool persistent = false;

    ~Impl() { close(false); }

    // keepAsFound: close without checkpointing, so a damaged file is set aside exactly as it was.
    void close(bool keepAsFound) {
        sqlite3_finalize(readStmt);
        sqlite3_finalize(writeStmt);
        readStmt = writeStmt = nullptr;
        if (!db) return;
        if (keepAsFound) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(db);
        db = nullptr;
    }

    OpenResult fail(int rc, std::string& reason) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        OpenResult result = classify(rc);
        close(result == OpenResult::Damaged);
        return result;
    }

    OpenResult open(const std::string& file, std::string& reason) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, reason);
        sqlite3_busy_timeout(db, 2000);

        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check);
        std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW) return fail(rc, reason);
        if (verdict != "ok") {
            reason = "integrity check: " + verdict;
            close(true);
            return OpenResult::Damaged;
        }

        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", schemaSql})
            if ((rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc, reason);
        for (auto [sql, stmt] : {std::pair{readSql, &readStmt}, std::pair{writeSql, &writeStmt}}) {
            rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
            // A database whose "prefs" table has other columns is some other program's file, not a store.
            if (rc == SQLITE_ERROR) rc = SQLITE_NOTADB;
            if (rc != SQLITE_OK) return fail(rc, reason);
        }
        return OpenResult::Ok;
    }

    void keepInMemory(const std::string& why) {
        Log::error("store: " + why + "; saved progress is kept in memory for this session");
        std::string reason;
        open(":memory:", reason);
    }

    void start(const std::string& dataFolder) {
        std::error_code ec;
        if (dataFolder.empty()) return keepInMemory("no data folder was given");
        fs::create_directories(dataFolder, ec);
        if (ec || !fs::is_directory(dataFolder))
            return keepInMemory("cannot use the data folder \"" + dataFolder + "\" (" + (ec ? ec.message() : "not a folder") + ")");

        std::string file = (fs::path(dataFolder) / fileName).string();
        std::string reason;
        OpenResult result = open(file, reason);
        if (result == OpenResult::Damaged) {
            std::string error;
            std::string aside = moveAside(file, error);
            if (aside.empty()) return keepInMemory(file + " is damaged (" + reason + ") and cannot be moved aside (" + error + ")");
            Log::warning("store: " + file + " was damaged (" + reason + "); moved it to " + aside + " and started a fresh store");
            result = open(file, reason);
        }
        if (result != OpenResult::Ok) return keepInMemory("cannot open " + file + " (" + reason + ")");
        path = file;
        persistent = true;
    }

    // fn reads the value column of the key's row and gives nothing when it is of another type.
    template <class T, class Fn>
    T read(std::string_view key, T defaultValue, Fn fn) const {
        sqlite3_bind_text(readStmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
        int rc = sqlite3_step(readStmt);
        std::optional<T> found;
        if (rc == SQLITE_ROW) found = fn(readStmt);
        else if (rc != SQLITE_DONE) Log::error("store: could not read \"" + std::string(key) + "\": " + sqlite3_errmsg(db));
        sqlite3_reset(readStmt);
        return found ? std::move(*found) : std::move(defaultValue);
    }

    // One statement, committed on its own before this returns.
    template <class Bind>
    void write(std::string_view key, Bind bindValue) {
        sqlite3_bind_text(writeStmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
        bindValue(writeStmt);
        if (sqlite3_step(writeStmt) != SQLITE_DONE)
            Log::error("store: could not save \"" + std::string(key) + "\": " + sqlite3_errmsg(db));
        sqlite3_reset(writeStmt);
    }
};

KeyValueStore::KeyValueStore(const std::string& dataFolder) : impl_(std::make_unique<Impl>()) { impl_->start(dataFolder); }

KeyValueStore::~KeyValueStore() = default;

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
    return impl_->read(key, defaultValue, [](sqlite3_stmt* s) -> std::optional<int> {
        if (sqlite3_column_type(s, 0) != SQLITE_INTEGER) return {};
        sqlite3_int64 v = sqlite3_column_int64(s, 0);
        if (v < INT_MIN || v > INT_MAX) return {};
        return int(v);
    });
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
    return impl_->read(key, defaultValue, [](sqlite3_stmt* s) -> std::optional<float> {
        if (sqlite3_column_type(s, 0) != SQLITE_FLOAT) return {};
        return float(sqlite3_column_double(s, 0));
    });
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    return impl_->read(key, std::string(defaultValue), [](sqlite3_stmt* s) -> std::optional<std::string> {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return {};
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), size_t(sqlite3_column_bytes(s, 0)));
    });
}

void KeyValueStore::setInt(std::string_view key, int value) {
    impl_->write(key, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}

void KeyValueStore::setFloat(std::string_view key, float value) {
    impl_->write(key, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); });
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    impl_->write(key, [value](sqlite3_stmt* s) { sqlite3_bind_text(s, 2, value.data(), int(value.size()), SQLITE_STATIC); });
}

nlohmann::json KeyValueStore::all() const {
    nlohmann::json out = nlohmann::json::object();
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(impl_->db, listSql, -1, &list, nullptr) != SQLITE_OK) {
        Log::error(std::string("store: could not list the saved values: ") + sqlite3_errmsg(impl_->db));
        return out;
    }
    while (sqlite3_step(list) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)), size_t(sqlite3_column_bytes(list, 0)));
        switch (sqlite3_column_type(list, 1)) {
            case SQLITE_INTEGER: out[key] = sqlite3_column_int64(list, 1); break;
            case SQLITE_FLOAT: out[key] = shortestDecimal(float(sqlite3_column_double(list, 1))); break;
            case SQLITE_TEXT:
                out[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(list, 1)), size_t(sqlite3_column_bytes(list, 1)));
                break;
            default: out[key] = nullptr; break;
        }
    }
    sqlite3_finalize(list);
    return out;
}

bool KeyValueStore::persistent() const { return impl_->persistent; }
const std::string& KeyValueStore::path() const { return impl_->path; }

}  // namespace engine
