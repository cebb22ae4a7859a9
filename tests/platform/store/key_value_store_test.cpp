/*
 * Exercises KeyValueStore on real files in temporary folders: typed reads and writes, reopening,
 * files that must be set aside, folders that cannot be used, a full disk and a process killed
 * while writing. A typical test prepares the disk first, opens a store, then compares its values,
 * persistent(), unsaved() and the captured log. SaveFile looks at the database apart from the
 * store, so disk contents and in-memory contents can be told apart. Steps that need a process of
 * their own run in a child, which reports back as JSON or as numbers on a pipe. The log capture
 * must exist before the store is opened, because opening is what reports trouble.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include <nlohmann/json.hpp>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/services/TempFolder.h"
#include "platform/store/KeyValueStore.h"
#include "support/ChildProcess.h"
#include "support/SaveFile.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Callers compare the text with "ok"; the overwritten-pages case relies on any other answer to
// prove that it really broke the file.
std::string integrityOf(const std::string& file) { return testsupport::SaveFile(file).integrity(); }

// Writes a database of some other layout with plain SQL.
void writeDatabase(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // sqlite3_open creates a missing file, and sqlite3_exec runs each statement of a
    // semicolon-separated string in turn, so one string can build the tables and fill them.
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The files beside the store whose names start with prefix.
std::vector<std::string> filesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order. Sorting also puts a name ahead of longer names
    // that begin with it, so a set-aside database comes before its own "-wal" and "-shm" files.
    std::sort(names.begin(), names.end());
    return names;
}

// Silences the log for a scope while still collecting its lines. The destructor sets quiet to
// false instead of restoring the earlier state, so an inner QuietLog would end the silence of an
// outer one.
struct QuietLog {
    QuietLog() { Log::setQuiet(true); }
    ~QuietLog() { Log::setQuiet(false); }
    Log::Capture capture;
};

}  // namespace

TEST(KeyValueStore, ReadsGiveTheirDefaultUntilWrittenAndWritesReplace) {
    TempFolder folder;
    KeyValueStore store(folder.path());
    ASSERT_TRUE(store.persistent());
    EXPECT_EQ(store.getInt("hintOddoneCount", 5), 5);
    EXPECT_EQ(store.getFloat("ScrollPosition", 1), 1);
    EXPECT_EQ(store.getString("Name", "none"), "none");

    store.setInt("PlimsyLevel", 3);
    store.setInt("PlimsyLevel", 4);
    store.setFloat("ScrollPosition", 0.25f);
    store.setString("Name", "Plimsy");
    store.setString("Name", "");
    EXPECT_EQ(store.getInt("PlimsyLevel", 0), 4);
    // 0.25 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(store.getFloat("ScrollPosition", 1), 0.25f);
    EXPECT_EQ(store.getString("Name", "none"), "");

    // A key read as a type it does not hold gives the reader's default.
    EXPECT_EQ(store.getFloat("PlimsyLevel", -1), -1);
    EXPECT_EQ(store.getString("PlimsyLevel", "x"), "x");
    EXPECT_EQ(store.getInt("ScrollPosition", -1), -1);
    // The last write decides the type of a key: PlimsyLevel turns from an int into a string, and
    // "7" is not parsed back into a number when read with getInt.
    store.setString("PlimsyLevel", "7");
    EXPECT_EQ(store.getInt("PlimsyLevel", -1), -1);
    EXPECT_EQ(store.getString("PlimsyLevel", ""), "7");
}

TEST(KeyValueStore, CreatesTheDataFolderAndKeepsValuesAcrossReopening) {
    TempFolder folder;
    // Neither "new" nor "data" exists yet, so opening has to create both levels.
    const std::string data = folder / "new/data";
    {
        // The inner scope destroys the first store, so the values checked below can only come from
        // the file.
        KeyValueStore store(data);
        store.setInt("LevelCount12", 1);
        // The smallest int is written as a subtraction because 2147483648 does not fit in an int,
        // so negating that literal would work on a wider type.
        store.setInt("HighScore", -2147483647 - 1);
        store.setFloat("ScrollPosition", 0.1f);
        // The explicit length keeps the zero byte and the "i" after it; built from the bare
        // literal, the string would stop at "h".
        store.setString("Greeting", std::string("h\0i", 3));
        EXPECT_EQ(store.path(), data + "/save.db");
    }
    QuietLog log;
    KeyValueStore store(data);
    EXPECT_TRUE(log.capture.lines().empty());
    EXPECT_EQ(store.getInt("LevelCount12", 0), 1);
    EXPECT_EQ(store.getInt("HighScore", 0), -2147483647 - 1);
    EXPECT_EQ(store.getFloat("ScrollPosition", 1), 0.1f);
    EXPECT_EQ(store.getString("Greeting", ""), std::string("h\0i", 3));
    // The 0.1 in this JSON is a double, while 0.1f widened to a double is about 0.1000000015. The
    // two compare equal only if all() gives the float's short decimal form and not its widened
    // value.
    EXPECT_EQ(store.all(), nlohmann::json::parse(R"({"Greeting":"h\u0000i","HighScore":-2147483648,
                                                    "LevelCount12":1,"ScrollPosition":0.1})"));
}

// Closed ahead of its end (a process about to leave at once), the store has put everything in the
// file and let it go; what comes after stays in memory.
TEST(KeyValueStore, ClosingEarlyLeavesEveryValueInTheFileAndNothingOpen) {
    TempFolder folder;
    KeyValueStore store(folder.path());
    store.setInt("LevelCount3", 1);
    store.setString("Name", "Plimsy");
    store.close();
    // Comparing the whole list means that a leftover "save.db-wal" or "save.db-shm" fails the test
    // too.
    EXPECT_EQ(filesStartingWith(folder.path(), "save.db"), std::vector<std::string>{"save.db"})
        << "no journal left open";
    EXPECT_EQ(testsupport::SaveFile(store.path()).rows(),
              nlohmann::json::parse(R"({"LevelCount3":1,"Name":"Plimsy"})"));

    store.setInt("LevelCount4", 1);
    EXPECT_EQ(store.getInt("LevelCount4", 0), 1);
    EXPECT_FALSE(store.persistent());
    // A second store on the same folder gets its default 0 and not 1, which shows that the write
    // made after close() never reached the file.
    EXPECT_EQ(KeyValueStore(folder.path()).getInt("LevelCount4", 0), 0);
}

// A file that is not a save of ours is never read as one nor written into: it is set aside as it was.
TEST(KeyValueStore, DamagedOrForeignFileIsMovedAsideWhole) {
    // damage receives both the data folder and the path of save.db, since one case has to run a
    // real store in the folder before spoiling its file. said is the text expected in the log.
    struct Case {
        const char* name;
        std::function<void(const std::string& data, const std::string& file)> damage;
        const char* said = "was damaged";
    };
    // The returned lambda keeps only the pointer to the SQL. That works because the callers pass
    // string literals, which live as long as the program.
    auto database = [](const char* sql) {
        return [sql](const std::string&, const std::string& file) { writeDatabase(file, sql); };
    };
    // Two kinds of refusal are told apart: files whose bytes are broken keep the default "was
    // damaged", while readable databases with another layout expect "not a save of this game".
    const Case cases[] = {
        {"not a database",
         [](const std::string&, const std::string& file) { Files::writeText(file, std::string(5000, 'x') + " level 7, not SQLite"); }},
        {"value column typed as text",
         database("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT) WITHOUT ROWID;"
                  "INSERT INTO prefs VALUES('NolvlCompleted', 4)"),
         "not a save of this game"},
        {"no primary key",
         database("CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('IsMusicOn', 0)"), "not a save of this game"},
        {"another program's database with our table added",
         database("CREATE TABLE contacts(name, phone); INSERT INTO contacts VALUES('Ann', '555');"
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"),
         "not a save of this game"},
        {"our table with a trigger added",
         database("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                  "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END"),
         "not a save of this game"},
        {"pages overwritten",
         [](const std::string& data, const std::string& file) {
             {
                 KeyValueStore store(data);
                 // 150 values of 400 characters come to 60,000 bytes, enough to pass the check for
                 // more than ten pages of 4096 bytes below.
                 for (int i = 0; i < 150; ++i) store.setString("Key" + std::to_string(i), std::string(400, char('a' + i % 26)));
             }
             auto bytes = *Files::readBytes(file);
             ASSERT_GT(bytes.size(), 10u * 4096);
             // page counts from zero, so the first hit is at byte 8192 and the next ones at 20480
             // and 32768. Every third page is spoiled and the ones between stay intact.
             for (size_t page = 2; page * 4096 < bytes.size(); page += 3)  // page 1 (the header) stays readable
                 std::fill_n(bytes.begin() + page * 4096, 64, uint8_t(0x5a));  // its b-tree page header
             Files::writeBytes(file, bytes);
             // Makes sure that the overwriting did harm; otherwise the case would test a healthy
             // file.
             ASSERT_NE(integrityOf(file), "ok");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = folder / "save.db";
        c.damage(folder.path(), file);
        // Taken before the store opens the file, so that the copy set aside can be compared byte
        // for byte.
        auto damaged = *Files::readBytes(file);

        QuietLog log;
        {
            KeyValueStore store(folder.path());
            ASSERT_EQ(log.capture.lines().size(), 1u);
            EXPECT_TRUE(log.capture.contains(c.said)) << log.capture.lines()[0];
            EXPECT_TRUE(store.persistent());
            EXPECT_TRUE(store.all().empty());
            // Goes into the fresh file that replaced the damaged one; the reopening below checks
            // that it was kept.
            store.setInt("PlimsyLevel", 2);
        }
        // The list is sorted, so aside[0] is the database itself and any further entries must be
        // its name plus a journal suffix.
        auto aside = filesStartingWith(folder.path(), "save.db.broken-");
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(*Files::readBytes(folder / aside[0]), damaged) << "the damaged file is kept as it was";
        for (size_t i = 1; i < aside.size(); ++i)
            EXPECT_TRUE(aside[i] == aside[0] + "-wal" || aside[i] == aside[0] + "-shm") << "its journal goes with it: " << aside[i];

        // Empties the capture so that the next check covers the second opening alone: the damage
        // must not be reported again.
        log.capture.clear();
        KeyValueStore reopened(folder.path());
        EXPECT_TRUE(log.capture.lines().empty());
        EXPECT_EQ(reopened.getInt("PlimsyLevel", 0), 2);
    }
}

// A data folder or save file the game cannot use never stops it (nor blocks it: a pipe is never
// opened): values are kept in memory and the log says so once.
TEST(KeyValueStore, UnusableDataFolderKeepsValuesInMemoryForTheSession) {
    struct Case {
        const char* name;
        std::function<std::string(const TempFolder&)> make;  // gives the data folder to open
    };
    // In each lambda the comma operator does the setup first and then yields the folder to open.
    const Case cases[] = {
        {"a file where the folder should be",
         [](const TempFolder& t) { return Files::writeText(t / "file", "not a folder"), t / "file/data"; }},
        {"the data folder a link to itself",
         [](const TempFolder& t) { return fs::create_directory_symlink(t / "loop", t / "loop"), t / "loop"; }},
        {"below a link loop", [](const TempFolder& t) { return fs::create_directory_symlink(t / "loop", t / "loop"), t / "loop/data"; }},
        {"save.db a link to itself",
         [](const TempFolder& t) { return fs::create_symlink(t / "save.db", t / "save.db"), t.path(); }},
        {"save.db a pipe", [](const TempFolder& t) { return ::mkfifo((t / "save.db").c_str(), 0644), t.path(); }},
        {"save.db a folder", [](const TempFolder& t) { return fs::create_directory(t / "save.db"), t.path(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string data = c.make(folder);
        QuietLog log;
        // Opening a pipe just for reading waits until a writer turns up, so in the pipe case
        // getting past this line is already part of the check.
        KeyValueStore store(data);
        ASSERT_EQ(log.capture.lines().size(), 1u);
        EXPECT_TRUE(log.capture.contains("kept in memory")) << log.capture.lines()[0];
        EXPECT_FALSE(store.persistent());

        store.setInt("IsMusicOn", 0);
        store.setFloat("ScrollPosition", 0.5f);
        EXPECT_EQ(store.getInt("IsMusicOn", 1), 0);
        EXPECT_EQ(store.all(), nlohmann::json::parse(R"({"IsMusicOn":0,"ScrollPosition":0.5})"));
        // The keys are written in alphabetical order, so this list does not tell whether unsaved()
        // follows the order of writing or sorts its names.
        EXPECT_EQ(store.unsaved(), (std::vector<std::string>{"IsMusicOn", "ScrollPosition"}));
        EXPECT_EQ(log.capture.lines().size(), 1u) << "the game goes on quietly";
    }
}

// Our table written another way (spaces in its statement, an index added) is still our save.
TEST(KeyValueStore, OurTableWrittenAnotherWayIsStillOurSave) {
    // The third variant quotes the table name, uses lower case and leaves out WITHOUT ROWID, and
    // must still be accepted. An added index is fine too, while an added trigger is refused in the
    // test of foreign files.
    for (const char* sql : {"CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; CREATE INDEX byValue ON prefs(value)",
                            "CREATE TABLE \"prefs\"(key text primary key not null, value)"}) {
        SCOPED_TRACE(sql);
        TempFolder folder;
        writeDatabase(folder / "save.db", (std::string(sql) + "; INSERT INTO prefs VALUES('PlimsyLevel', 6)").c_str());
        QuietLog log;
        KeyValueStore store(folder.path());
        // The streamed part is evaluated only when the check fails, so lines()[0] is not touched
        // while the list is empty.
        EXPECT_TRUE(log.capture.lines().empty()) << log.capture.lines()[0];
        EXPECT_EQ(store.getInt("PlimsyLevel", 0), 6);
        store.setInt("PlimsyLevel", 7);
        // An empty list shows that the 7 went into the adopted file and is not merely held in
        // memory.
        EXPECT_TRUE(store.unsaved().empty());
    }
}

// Progress on disk is never hidden behind a fresh game because the file cannot be written: the game
// plays from it as it is, keeps new values in memory and says so once.
TEST(KeyValueStore, ASaveThatCannotBeWrittenIsPlayedFromAsItIs) {
    struct Case {
        const char* name;
        bool crashedBefore;  // the last session was killed: its last write is only in the journal
        // Returns false and fills why when the condition cannot be set up on this machine.
        std::function<bool(const std::string& folder, std::string& why)> spoil;
    };
    const Case cases[] = {
        {"read-only folder", false, [](const std::string& f, std::string& why) { return testsupport::makeReadOnly(f, why); }},
        {"read-only file", false,
         [](const std::string& f, std::string& why) { return testsupport::makeReadOnly(f + "/save.db", why); }},
        {"full disk", false, [](const std::string&, std::string&) { return testsupport::limitFileSize(0), true; }},
        {"journal left by a crash, read-only folder", true,
         [](const std::string& f, std::string& why) { return testsupport::makeReadOnly(f, why); }},
        {"journal left by a crash, its shared memory gone, read-only folder", true,
         [](const std::string& f, std::string& why) {
             return Files::remove(f + "/save.db-shm") && testsupport::makeReadOnly(f, why);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = folder / "save.db";
        { KeyValueStore(folder.path()).setInt("PlimsyLevel", 7); }
        // The first session closed normally and left 7 in save.db; this one adds 8 and ends
        // without closing. The store is created with new because a temporary would be destroyed,
        // and so closed, at the end of its own statement.
        if (c.crashedBefore)
            testsupport::inChild([&] {
                (new KeyValueStore(folder.path()))->setInt("PlimsyLevel", 8);
                ::_exit(0);  // no close: the write stays in the -wal file
                // Not reached; it gives the lambda its return type.
                return nlohmann::json();
            });
        const nlohmann::json r = testsupport::inChild([&]() -> nlohmann::json {
            std::string why;
            if (!c.spoil(folder.path(), why)) return {{"skip", why}};
            // Read after spoiling but before opening, so a difference later on can only come from
            // the store.
            auto before = Files::readBytes(file);
            QuietLog log;
            nlohmann::json out;
            {
                KeyValueStore store(folder.path());
                out["persistent"] = store.persistent();
                out["level"] = store.getInt("PlimsyLevel", -1);
                store.setInt("IsMusicOn", 0);
                // One write adds a key and this one replaces a key that is also on disk, so all()
                // has to put the new 9 over the stored 7 or 8.
                store.setInt("PlimsyLevel", 9);
                out["all"] = store.all();
                out["unsaved"] = store.unsaved();
            }
            out["log"] = log.capture.lines();
            // The store has been destroyed by now, so the comparison also covers what closing
            // does.
            out["unchanged"] = Files::readBytes(file) == before;
            return out;
        });
        if (r.contains("skip")) {
            // Counts as a failure, so a machine that cannot set the condition up does not pass
            // unnoticed; continue still lets the other cases run.
            ADD_FAILURE() << "cannot make the disk read-only here: " << r["skip"];
            continue;
        }
        // Checked before the values are read: r is const, and indexing a const json object with a
        // missing key is undefined.
        ASSERT_FALSE(r.contains("died")) << r;
        // After a crash 8 is expected, which proves that the journal was read; a store that looked
        // at save.db alone would give 7.
        EXPECT_EQ(r["level"], c.crashedBefore ? 8 : 7) << "the player's progress, not a fresh game";
        EXPECT_EQ(r["persistent"], false);
        EXPECT_EQ(r["all"], nlohmann::json({{"IsMusicOn", 0}, {"PlimsyLevel", 9}}));
        EXPECT_EQ(r["unsaved"], nlohmann::json({"IsMusicOn", "PlimsyLevel"}));
        ASSERT_EQ(r["log"].size(), 1u) << r["log"];
        EXPECT_NE(r["log"][0].get<std::string>().find("playing from it"), std::string::npos) << r["log"][0];
        EXPECT_EQ(r["unchanged"], true) << "nothing was written into the file";
    }
}

// The disk fills up mid-session: every change is still shown and read back, the log says so once,
// and once there is room the next write saves all of them together.
TEST(KeyValueStore, AFullDiskKeepsEveryChangeInMemoryUntilThereIsRoomAgain) {
    TempFolder folder;
    const nlohmann::json r = testsupport::inChild([&]() -> nlohmann::json {
        QuietLog log;
        // Reads the file on its own, so "onDisk" shows what was really written and not what the
        // store remembers.
        testsupport::SaveFile file(folder / "save.db");
        KeyValueStore store(folder.path());
        store.setInt("PlimsyLevel", 3);
        // Set after the first write, so PlimsyLevel is on disk and the twenty settings that follow
        // are not.
        testsupport::limitFileSize(0);
        for (int i = 0; i < 20; ++i) store.setInt("Setting" + std::to_string(i), i);
        nlohmann::json out;
        out["whileFull"] = {{"onDisk", file.rows()}, {"unsaved", store.unsaved().size()},
                            {"read", store.getInt("Setting19", -1)}, {"log", log.capture.lines()}};
        testsupport::unlimitFileSize();
        store.setInt("IsSoundOn", 0);
        out["afterwards"] = {{"onDisk", file.rows().size()}, {"unsaved", store.unsaved().size()},
                             {"log", log.capture.lines().size()}, {"integrity", file.integrity()}};
        return out;
    });
    ASSERT_FALSE(r.contains("died")) << r;
    EXPECT_EQ(r["whileFull"]["onDisk"], nlohmann::json({{"PlimsyLevel", 3}}));
    EXPECT_EQ(r["whileFull"]["unsaved"], 20);
    EXPECT_EQ(r["whileFull"]["read"], 19);
    ASSERT_EQ(r["whileFull"]["log"].size(), 1u) << "said once, not at every write";
    EXPECT_NE(r["whileFull"]["log"][0].get<std::string>().find("retried"), std::string::npos);
    // 22 rows are PlimsyLevel, the twenty settings held back and IsSoundOn, whose write carried
    // them along. The second log line comes after the one logged while the disk was full.
    EXPECT_EQ(r["afterwards"], nlohmann::json({{"onDisk", 22}, {"unsaved", 0}, {"log", 2}, {"integrity", "ok"}}));
}

// A child process writes and acknowledges each write on a pipe once the set call has returned; the
// parent kills it at a random point. Every acknowledged write must be there afterwards.
namespace {

// Has to mirror what writeUntilKilled stores, or good data would be reported as lost. For example,
// n = 6 is the int 42, n = 4 the float 4.25 and n = 5 the string "v5".
void expectValue(const KeyValueStore& store, int n) {
    const std::string key = "Value" + std::to_string(n);
    switch (n % 3) {
        case 0: EXPECT_EQ(store.getInt(key, -1), n * 7) << key; break;
        case 1: EXPECT_EQ(store.getFloat(key, -1), n + 0.25f) << key; break;
        default: EXPECT_EQ(store.getString(key, ""), "v" + std::to_string(n)) << key; break;
    }
}

// Ack 2n: "Counter" holds n. Ack 2n + 1: "Value<n>" holds its value.
[[noreturn]] void writeUntilKilled(const std::string& folder, int first, int ackPipe) {
    Log::setQuiet(true);
    KeyValueStore store(folder);
    // Has no end condition: the loop runs until the process is killed or a write to the pipe
    // fails.
    for (int n = first;; ++n) {
        store.setInt("Counter", n);
        int ack = 2 * n;
        // Sent only after setInt has returned, which is what makes it an acknowledgement. So small
        // a pipe write is never split, so the reader gets whole numbers. _exit leaves without
        // running the cleanup inherited from the parent.
        if (::write(ackPipe, &ack, sizeof ack) != sizeof ack) ::_exit(1);
        const std::string key = "Value" + std::to_string(n);
        if (n % 3 == 0) store.setInt(key, n * 7);
        else if (n % 3 == 1) store.setFloat(key, n + 0.25f);
        else store.setString(key, "v" + std::to_string(n));
        ack = 2 * n + 1;
        if (::write(ackPipe, &ack, sizeof ack) != sizeof ack) ::_exit(1);
    }
}

// Gives false at the end of the pipe as well as on an error, so it can serve as a loop condition.
bool readAck(int fd, int& ack) { return ::read(fd, &ack, sizeof ack) == sizeof ack; }

}  // namespace

TEST(KeyValueStore, EveryAcknowledgedWriteSurvivesSigkill) {
    TempFolder folder;
    // The fixed seed gives the same series of kill points on every run with the same standard
    // library.
    std::mt19937 random(9061);
    // Lives across the rounds because they all share one folder; -1 means that nothing has been
    // acknowledged yet.
    int lastAck = -1;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // After ack 10, (10 + 1) / 2 = 5 repeats value 5, whose counter alone was confirmed. After
        // ack 11 the result is 6, and from -1 it is 0.
        const int first = (lastAck + 1) / 2;  // redo a value whose write was not acknowledged
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // Never returns, so the child does not run on into the parent's half of the loop.
            writeUntilKilled(folder.path(), first, fds[1]);
        }
        ::close(fds[1]);
        // With 0 the kill may come before the child has created save.db, which is why the file
        // check and the value checks below are conditional.
        const int acksBeforeKill = std::uniform_int_distribution<int>(0, 40)(random);
        for (int i = 0, ack; i < acksBeforeKill && readAck(fds[0], ack); ++i) lastAck = ack;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Tells the parent's kill apart from a child that left through _exit(1) or crashed.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child died on its own";
        // Reading stops only when no writer is left, so the parent must have closed its own copy
        // of the write end; otherwise this loop would wait forever.
        for (int ack; readAck(fds[0], ack);) lastAck = ack;  // sent before the kill: acknowledged too
        ::close(fds[0]);

        if (fs::exists(folder / "save.db")) {
            EXPECT_EQ(integrityOf(folder / "save.db"), "ok");
        }
        QuietLog log;
        KeyValueStore store(folder.path());
        // A journal left by the kill has to be taken up silently, not reported as damage.
        EXPECT_TRUE(log.capture.lines().empty()) << log.capture.lines()[0];
        if (lastAck < 0) continue;
        const int counter = store.getInt("Counter", -1);
        // With lastAck 11 the counter must be at least 5, and it may be 6 if the child was killed
        // between writing Counter and acknowledging it.
        EXPECT_GE(counter, lastAck / 2);
        EXPECT_LE(counter, lastAck / 2 + 1) << "nothing was written that the child had not reached";
        // Goes back to value 0 each time, so a later round that harmed earlier values is noticed.
        // With lastAck 10 it checks values 0 to 4.
        for (int n = 0; 2 * n + 1 <= lastAck; ++n) expectValue(store, n);
    }
    EXPECT_GT(lastAck, 100) << "the rounds wrote something to check";
}
