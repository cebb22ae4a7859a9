#include "platform/store/KeyValueStore.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <ctime>
#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "platform/core/Log.h"
#include "platform/store/StorageSync.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps each value's own kind (integer, real, text):
// that kind is the value's type in the store. A save holds this one table (and perhaps indexes on
// it) and nothing else.
constexpr const char* tableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// name, declared type, primary-key position of each column of prefs
constexpr const char* columnsSql = "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid";
constexpr const char* readSql = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* writeSql = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)";
constexpr const char* listSql = "SELECT key, value FROM prefs ORDER BY key";
constexpr const char* schemaSql = "SELECT type, name, tbl_name FROM sqlite_schema";

// Damaged is a file that SQLite cannot make sense of, Foreign a sound database with other
// contents; start moves both aside. Unusable is any other error, such as a missing permission or a
// lock, and leaves the file where it is.
enum class OpenResult { Ok, Damaged, Foreign, Unusable };

OpenResult classify(int rc) {
    // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::Damaged : OpenResult::Unusable;
}

// A float as JSON shows it: the shortest decimal that reads back as the same float (0.1, not 0.100000001).
// (printf and strtod rather than float to_chars, which not every standard library has; the game
// never changes the C locale, so the decimal point is always '.')
double shortestDecimal(float value) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {  // nine significant digits tell every float apart
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return std::strtod(text, nullptr);
}

// Takes the length from SQLite, so text with a zero byte inside comes back whole. NULL gives an
// empty string.
std::string columnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(s, column))) : std::string();
}

// A read-only connection that cannot set up the journal's shared memory (a read-only folder with
// no -shm file) can still read the file as it stands.
std::string immutableUri(const std::string& file) {
    std::string uri = "file:";
    for (char c : file) {
        // In a URI these characters would start the parameters, the fragment or an escape, so
        // "a#1" has to become "a%231".
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", unsigned(static_cast<unsigned char>(c)));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Renames the damaged file and its journal files to <file>.broken-<unix time>[-n]; empty on failure.
bool present(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string moveAside(const std::string& file, std::string& error) {
    std::string base = file + ".broken-" + std::to_string(std::time(nullptr));
    std::string target = base;
    for (int n = 2; present(target) || present(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file, target, ec);
    // A journal left beside a fresh file would be replayed into it, so it must go with the file.
    for (const char* suffix : {"-wal", "-shm"})
        if (!ec && present(file + suffix)) fs::rename(file + suffix, target + suffix, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    return target;
}

// A float widens to double without loss, so getFloat gets the same float back. SQLITE_TRANSIENT
// makes SQLite take its own copy of the text.
void bindValue(sqlite3_stmt* s, int index, const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int64(s, index, *i);
    else if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(s, index, *f);
    else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(s, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
}

nlohmann::json toJson(const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return shortestDecimal(*f);
    return std::get<std::string>(value);
}

}  // namespace

struct KeyValueStore::Impl {
    // Saving: writes reach the file. ReadOnly: the file is read, new values stay in memory.
    // Memory: there is no file; every value is in memory.
    enum class Mode { Memory, ReadOnly, Saving };

    sqlite3* db = nullptr;
    sqlite3_stmt* readStmt = nullptr;
    sqlite3_stmt* writeStmt = nullptr;
    std::string path;
    Mode mode = Mode::Memory;
    // Values that are not in the file (yet): what every read sees first.
    StoredValues pending;
    // The last write failed; said once, until a write succeeds again.
    bool failing = false;
    // Where a read-only save with a journal is read from a private copy (removed on closing).
    std::string copyFolder;

    ~Impl() { finish(); }

    // A last attempt at what is still only in memory, then the file is closed: from here on the
    // store is memory only.
    void finish() {
        if (mode == Mode::Saving && !pending.empty()) {
            std::string reason;
            if (!writePending(reason))
                Log::error("store: " + std::to_string(pending.size()) + " values could not be saved before closing (" + reason + ")");
        }
        close(false);
        mode = Mode::Memory;
        std::error_code ec;
        if (!copyFolder.empty()) fs::remove_all(copyFolder, ec);
        copyFolder.clear();
    }

    // keepAsFound: close without checkpointing, so a file set aside is left exactly as it was.
    void close(bool keepAsFound) {
        // Finalizing null does nothing, so this works from any half-opened state and can be called
        // again. The statements have to go before the connection.
        sqlite3_finalize(readStmt);
        sqlite3_finalize(writeStmt);
        readStmt = writeStmt = nullptr;
        if (!db) return;
        // Closing the last connection normally copies the -wal file into the database and deletes
        // it.
        if (keepAsFound) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(db);
        db = nullptr;
    }

    // The message belongs to the connection, so it is copied before the close. A failed
    // sqlite3_open_v2 usually still leaves a handle that must be closed.
    OpenResult fail(int rc, std::string& reason) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        OpenResult result = classify(rc);
        close(result == OpenResult::Damaged);
        return result;
    }

    // The file holds our table (with any indexes on it), or nothing yet (`empty`). The table is
    // judged by its columns and key, not by how its statement was written.
    OpenResult checkSchema(bool& empty, std::string& reason) {
        sqlite3_stmt* list = nullptr;
        int rc = sqlite3_prepare_v2(db, schemaSql, -1, &list, nullptr);
        bool table = false, ours = true;
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            if ((rc = sqlite3_step(list)) != SQLITE_ROW) break;
            const std::string type = columnText(list, 0), name = columnText(list, 1);
            if (type == "table" && name == "prefs") table = true;
            else if (type != "index" || columnText(list, 2) != "prefs") {
                ours = false;
                reason = "not a save of this game: it holds " + type + " \"" + name + "\"";
            }
        }
        sqlite3_finalize(list);
        if (rc != SQLITE_DONE) return fail(rc, reason);
        empty = !table && ours;
        if (ours && table && !hasOurColumns(reason)) ours = false;
        if (ours) return OpenResult::Ok;
        close(true);
        return OpenResult::Foreign;
    }

    // prefs is (key TEXT, the primary key; value of no declared type, so each value keeps its kind).
    bool hasOurColumns(std::string& reason) {
        sqlite3_stmt* columns = nullptr;
        std::string found;
        if (sqlite3_prepare_v2(db, columnsSql, -1, &columns, nullptr) == SQLITE_OK) {
            while (sqlite3_step(columns) == SQLITE_ROW) {
                std::string type = columnText(columns, 1);
                for (char& c : type) c = char(std::toupper(static_cast<unsigned char>(c)));
                found += columnText(columns, 0) + " " + type + " " + std::to_string(sqlite3_column_int(columns, 2)) + ";";
            }
        }
        sqlite3_finalize(columns);
        if (found == "key TEXT 1;value  0;") return true;
        reason = "not a save of this game: its table prefs has other columns";
        return false;
    }

    OpenResult open(const std::string& name, bool writable, std::string& reason) {
        int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
        int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
        if (rc != SQLITE_OK) return fail(rc, reason);
        sqlite3_busy_timeout(db, 2000);

        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check);
        std::string verdict = rc == SQLITE_ROW ? columnText(check, 0) : "";
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW) return fail(rc, reason);
        if (verdict != "ok") {
            reason = "integrity check: " + verdict;
            close(true);
            return OpenResult::Damaged;
        }

        // Checked before anything is written, so a file that is not ours is never touched.
        bool empty = false;
        if (OpenResult schema = checkSchema(empty, reason); schema != OpenResult::Ok) return schema;

        // A read-only file opened for writing comes back read-only.
        writable = writable && !sqlite3_db_readonly(db, "main");
        if (writable) {
            for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
                if ((rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc, reason);
            if (empty && (rc = sqlite3_exec(db, tableSql, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc, reason);
        }
        // An empty file opened read-only has no table: every read gives its default.
        if ((writable || !empty) && (rc = sqlite3_prepare_v3(db, readSql, -1, SQLITE_PREPARE_PERSISTENT, &readStmt, nullptr)) != SQLITE_OK)
            return fail(rc, reason);
        if (writable && (rc = sqlite3_prepare_v3(db, writeSql, -1, SQLITE_PREPARE_PERSISTENT, &writeStmt, nullptr)) != SQLITE_OK)
            return fail(rc, reason);
        mode = writable ? Mode::Saving : Mode::ReadOnly;
        return OpenResult::Ok;
    }

    void keepInMemory(const std::string& why) {
        close(false);
        mode = Mode::Memory;
        Log::error("store: " + why + "; saved progress is kept in memory for this session");
    }

    // The file can be read but not written: play from it. A journal left by a killed session holds
    // its last writes, and a read-only folder without the journal's shared-memory file cannot replay
    // it in place: a private copy of the file and its journal can.
    void openReadOnly(const std::string& file, const std::string& whyNotWritable) {
        std::string reason;
        OpenResult result = open(file, false, reason);
        bool stale = false;
        if (result == OpenResult::Unusable && present(file + "-wal")) {
            std::string copy = privateCopy(file, reason);
            if (!copy.empty()) result = open(copy, false, reason);
            stale = copy.empty();
        }
        if (result == OpenResult::Unusable) result = open(immutableUri(file), false, reason);
        if (result != OpenResult::Ok)
            return keepInMemory("cannot write " + file + " (" + whyNotWritable + ") nor read it (" + reason + ")");
        path = file;
        Log::error("store: cannot write " + file + " (" + whyNotWritable + "); playing from it as it is" +
                   (stale ? " (its last writes, left in " + file + "-wal, could not be read: " + reason + ")" : "") +
                   ", new progress is kept in memory for this session");
    }

    // Copies file and its journal into a new folder only this process uses; the copy's path, or
    // empty (with the reason).
    std::string privateCopy(const std::string& file, std::string& reason) {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "tidyup-save-XXXXXX").string();
        if (ec || !::mkdtemp(pattern.data())) {
            reason = "no private folder to read it in";
            return {};
        }
        copyFolder = pattern;
        std::string copy = (fs::path(copyFolder) / fileName).string();
        for (const char* suffix : {"", "-wal"}) {
            fs::copy_file(file + suffix, copy + suffix, ec);
            if (ec) {
                reason = "cannot copy " + file + suffix + ": " + ec.message();
                return {};
            }
        }
        return copy;
    }

    void start(const std::string& dataFolder) {
        std::error_code ec;
        if (dataFolder.empty()) return keepInMemory("no data folder was given");
        fs::create_directories(dataFolder, ec);
        if (!fs::is_directory(dataFolder, ec))
            return keepInMemory("cannot use the data folder \"" + dataFolder + "\" (" + (ec ? ec.message() : "not a folder") + ")");

        std::string file = (fs::path(dataFolder) / fileName).string();
        // Only a file of our own is opened: a link, a pipe or a device in its place is left alone.
        if (struct stat st; ::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return keepInMemory(file + " is not a regular file");
        std::string reason;
        OpenResult result = open(file, true, reason);
        if (result == OpenResult::Damaged || result == OpenResult::Foreign) {
            std::string error;
            std::string aside = moveAside(file, error);
            const char* what = result == OpenResult::Damaged ? " is damaged (" : " is not usable (";
            if (aside.empty()) return keepInMemory(file + what + reason + ") and cannot be moved aside (" + error + ")");
            Log::warning("store: " + file + (result == OpenResult::Damaged ? " was damaged (" : " was not usable (") + reason +
                         "); moved it to " + aside + " and started a fresh store");
            result = open(file, true, reason);
        }
        if (result == OpenResult::Ok) {
            path = file;
            if (mode == Mode::ReadOnly)
                Log::error("store: " + file + " is read-only; playing from it as it is, new progress is kept in memory for this session");
            return;
        }
        if (result == OpenResult::Unusable && present(file)) return openReadOnly(file, reason);
        keepInMemory("cannot open " + file + " (" + reason + ")");
    }

    // Writes every pending value in one transaction; on success nothing is pending any more.
    bool writePending(std::string& reason) {
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (auto it = pending.begin(); ok && it != pending.end(); ++it) {
            sqlite3_bind_text(writeStmt, 1, it->first.data(), int(it->first.size()), SQLITE_STATIC);
            bindValue(writeStmt, 2, it->second);
            ok = sqlite3_step(writeStmt) == SQLITE_DONE;
            sqlite3_reset(writeStmt);
        }
        sqlite3_clear_bindings(writeStmt);
        ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (ok) {
            std::vector<std::string> keys;
            for (const auto& entry : pending) keys.push_back(entry.first);
            StorageSync::committed(keys);
            pending.clear();
            return true;
        }
        reason = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

    void write(const StoredValues& values) {
        // New values join those left by a failed write, and the latest one per key wins: if 5
        // failed to save and 7 follows, only 7 is written.
        for (const auto& [key, value] : values) pending.insert_or_assign(key, value);
        if (mode != Mode::Saving) return;  // said at start
        std::string reason;
        // failing makes the log speak only when the state changes: one error at the first failure,
        // one warning when saving recovers.
        if (writePending(reason)) {
            if (failing) Log::warning("store: saving works again; the values kept in memory are saved");
            failing = false;
        } else if (!failing) {
            failing = true;
            Log::error("store: could not save \"" + values.begin()->first + "\" (" + reason +
                       "); unsaved values are kept in memory for this session and retried with the next save");
        }
    }

    // fn reads the value column of the key's row and gives nothing when it is of another type.
    template <class T, class Fn>
    T read(std::string_view key, T defaultValue, Fn fn) const {
        // A pending value hides the one in the file even when its type differs: with a pending
        // string, getInt gives the default although the file may hold an integer.
        if (auto it = pending.find(key); it != pending.end()) {
            const T* value = std::get_if<T>(&it->second);
            return value ? *value : std::move(defaultValue);
        }
        if (!readStmt) return defaultValue;
        sqlite3_bind_text(readStmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
        int rc = sqlite3_step(readStmt);
        std::optional<T> found;
        // fn copies the value out here, because the reset below ends the life of SQLite's column
        // text.
        if (rc == SQLITE_ROW) found = fn(readStmt);
        else if (rc != SQLITE_DONE) Log::error("store: could not read \"" + std::string(key) + "\": " + sqlite3_errmsg(db));
        sqlite3_reset(readStmt);
        return found ? std::move(*found) : std::move(defaultValue);
    }
};

KeyValueStore::KeyValueStore(const std::string& dataFolder) : impl_(std::make_unique<Impl>()) { impl_->start(dataFolder); }

// Defaulted here because Impl is a complete type only in this file; its destructor makes the last
// attempt to save.
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::close() { impl_->finish(); }

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
    return impl_->read(key, defaultValue, [](sqlite3_stmt* s) -> std::optional<int> {
        if (sqlite3_column_type(s, 0) != SQLITE_INTEGER) return {};
        sqlite3_int64 v = sqlite3_column_int64(s, 0);
        // A number outside the int range gives the default instead of being cut: 3000000000 does
        // not fit.
        if (v < INT_MIN || v > INT_MAX) return {};
        return int(v);
    });
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
    return impl_->read(key, defaultValue, [](sqlite3_stmt* s) -> std::optional<float> {
        // There is no conversion between number types: a value stored with setInt gives the
        // default here.
        if (sqlite3_column_type(s, 0) != SQLITE_FLOAT) return {};
        return float(sqlite3_column_double(s, 0));
    });
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    return impl_->read(key, std::string(defaultValue), [](sqlite3_stmt* s) -> std::optional<std::string> {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return {};
        return columnText(s, 0);
    });
}

// In Saving mode each single setter runs a transaction of its own; values that belong together
// should go through write, which commits them all or none.
void KeyValueStore::setInt(std::string_view key, int value) { write({{std::string(key), value}}); }

void KeyValueStore::setFloat(std::string_view key, float value) { write({{std::string(key), value}}); }

void KeyValueStore::setString(std::string_view key, std::string_view value) { write({{std::string(key), std::string(value)}}); }

void KeyValueStore::write(const StoredValues& values) {
    // Impl::write names the first value in its error message, so it must not be given an empty
    // set.
    if (!values.empty()) impl_->write(values);
}

nlohmann::json KeyValueStore::all() const {
    nlohmann::json out = nlohmann::json::object();
    sqlite3_stmt* list = nullptr;
    // Without readStmt there is no table to list, and only the pending values are shown.
    if (impl_->readStmt && sqlite3_prepare_v2(impl_->db, listSql, -1, &list, nullptr) != SQLITE_OK)
        Log::error(std::string("store: could not list the saved values: ") + sqlite3_errmsg(impl_->db));
    while (list && sqlite3_step(list) == SQLITE_ROW) {
        std::string key = columnText(list, 0);
        switch (sqlite3_column_type(list, 1)) {
            case SQLITE_INTEGER: out[key] = sqlite3_column_int64(list, 1); break;
            // Narrowed to float first: 0.1f is stored as 0.10000000149011612 and shown as 0.1.
            case SQLITE_FLOAT: out[key] = shortestDecimal(float(sqlite3_column_double(list, 1))); break;
            case SQLITE_TEXT: out[key] = columnText(list, 1); break;
            default: out[key] = nullptr; break;
        }
    }
    sqlite3_finalize(list);
    // Added last, so that unsaved values replace the older ones from the file, just as reads see
    // them.
    for (const auto& [key, value] : impl_->pending) out[key] = toJson(value);
    return out;
}

std::vector<std::string> KeyValueStore::unsaved() const {
    std::vector<std::string> keys;
    for (const auto& entry : impl_->pending) keys.push_back(entry.first);
    for (auto& key : StorageSync::pending())
        if (!impl_->pending.count(key)) keys.push_back(std::move(key));
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool KeyValueStore::holdsUnsaved() const { return !impl_->pending.empty(); }

// Tells the mode, not the outcome of the last write: it stays true after a failed save, when
// unsaved lists the keys.
bool KeyValueStore::persistent() const { return impl_->mode == Impl::Mode::Saving; }
const std::string& KeyValueStore::path() const { return impl_->path; }

}  // namespace engine
