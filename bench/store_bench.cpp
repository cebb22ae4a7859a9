// The save store against bare SQLite: a store write (one key, a new value each time, committed before
// the call returns) should cost no more than 1.5 times the same row written straight through SQLite
// with the same pragmas and a prepared statement. Reads are measured beside them.
// A synced write's time drifts with the machine's disk load, so compare the two in one interleaved run:
//   benchmarks --benchmark_filter='Store|Bare' --benchmark_repetitions=20 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <sqlite3.h>
#include <unistd.h>

#include "platform/store/KeyValueStore.h"

using namespace engine;

namespace {

// A fresh folder beside the system's temporary files, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tidy-store-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The floor: the store's file layout, pragmas and statement, with nothing of ours around them.
class BareSqlite {
public:
    explicit BareSqlite(const std::string& folder) {
        sqlite3_open_v2((folder + "/save.db").c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"})
            sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, SQLITE_PREPARE_PERSISTENT,
                           &write_, nullptr);
        sqlite3_prepare_v3(db_, "SELECT value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &read_, nullptr);
    }
    ~BareSqlite() {
        sqlite3_finalize(write_);
        sqlite3_finalize(read_);
        sqlite3_close_v2(db_);
    }
    bool write(std::string_view key, int value) {
        sqlite3_bind_text(write_, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(write_, 2, value);
        bool done = sqlite3_step(write_) == SQLITE_DONE;
        sqlite3_reset(write_);
        return done;
    }
    int read(std::string_view key, int defaultValue) {
        sqlite3_bind_text(read_, 1, key.data(), int(key.size()), SQLITE_STATIC);
        int value = sqlite3_step(read_) == SQLITE_ROW ? sqlite3_column_int(read_, 0) : defaultValue;
        sqlite3_reset(read_);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
    sqlite3_stmt* read_ = nullptr;
};

void BM_StoreWrite(benchmark::State& state) {
    ScratchFolder folder;
    KeyValueStore store(folder.path());
    int value = 0;
    for (auto _ : state) store.setInt("PlimsyLevel", ++value);
    if (store.getInt("PlimsyLevel", -1) != value) state.SkipWithError("the last write is missing");
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_BareSqliteWrite(benchmark::State& state) {
    ScratchFolder folder;
    BareSqlite bare(folder.path());
    int value = 0;
    for (auto _ : state)
        if (!bare.write("PlimsyLevel", ++value)) state.SkipWithError("write failed");
}
BENCHMARK(BM_BareSqliteWrite)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_StoreRead(benchmark::State& state) {
    ScratchFolder folder;
    KeyValueStore store(folder.path());
    store.setInt("PlimsyLevel", 7);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("PlimsyLevel", 0));
}
BENCHMARK(BM_StoreRead)->Unit(benchmark::kNanosecond);

void BM_BareSqliteRead(benchmark::State& state) {
    ScratchFolder folder;
    BareSqlite bare(folder.path());
    bare.write("PlimsyLevel", 7);
    for (auto _ : state) benchmark::DoNotOptimize(bare.read("PlimsyLevel", 0));
}
BENCHMARK(BM_BareSqliteRead)->Unit(benchmark::kNanosecond);

}  // namespace
