// The real game on a save it cannot write as it would: a read-only file or folder, a disk that is
// full at the start or fills up during play, and a database of another program's. The player always
// sees their own progress (never a fresh game hiding it), every change shows at once, the driver's
// store answer names the values that are only in memory, the log says so once, and a file the game
// cannot use is left exactly as it was.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "DriverClient.h"
#include "GameQueries.h"
#include "support/ChildProcess.h"
#include "support/SaveFile.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const char* const kOurTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// A player three levels in, with the music off.
const json kProgress = {{"IsMusicOn", 0}, {"NolvlCompleted", 3}, {"PlimsyLevel", 3}};
const char* const kMusicButton = "Canvas/SettingDimmer/SettingPnl/MusicRow/MusicBtn";

void writeDatabase(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void writeProgress(const fs::path& file) {
    std::string sql = std::string(kOurTable) + ";";
    for (auto& [key, value] : kProgress.items()) sql += "INSERT INTO prefs VALUES('" + key + "', " + value.dump() + ");";
    writeDatabase(file, sql);
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The store's lines in the game's log.
json storeLines(const std::string& log) {
    json lines = json::array();
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find("store: ") != std::string::npos) lines.push_back(line);
    return lines;
}

struct Case {
    const char* name;
    // Makes the save folder misbehave before the game starts; false (with the reason) when this
    // machine cannot.
    std::function<bool(const fs::path& save, std::string& why)> spoil;
    const char* said;          // what the log's one store line says
    bool progressShown;        // the seeded progress is what the game plays from
    bool fileKept;             // the file is left byte for byte as it was (or moved aside so)
    bool fillsDuringPlay = false;
};

// The player's notice that progress is not being saved is on screen (after its fade).
bool noticeShown(DriverClient& game) {
    e2e::wait(game, 0.5);
    return !e2e::nodes(game, {{"text", "Progress can't be saved right now"}}).empty();
}

// The same back on the home menu, the settings panel (which has the screen to itself) closed.
bool noticeShownOnHome(DriverClient& game) {
    game.send({{"cmd", "key"}, {"key", "escape"}});
    e2e::wait(game, 1.5);
    return noticeShown(game);
}

// The settings panel of the home menu, and a tap on its music button.
json toggleMusic(DriverClient& game) {
    e2e::tap(game, {{"onClick", "OpenSettingPnl"}});
    e2e::wait(game, 1);
    const auto at = e2e::centreOf(e2e::node(game, kMusicButton));
    game.send({{"cmd", "tap"}, {"x", at[0]}, {"y", at[1]}});
    return game.send({{"cmd", "store"}});
}

}  // namespace

TEST(WriteFailureE2E, TheGamePlaysFromASaveItCannotWriteAndSaysWhatIsOnlyInMemory) {
    auto readOnly = [](const char* what) {
        return [what](const fs::path& save, std::string& why) {
            writeProgress(save / "save.db");
            return testsupport::makeReadOnly(std::string(what) == "file" ? (save / "save.db").string() : save.string(), why);
        };
    };
    auto smallDisk = [](bool fullAtStart) {
        return [fullAtStart](const fs::path& save, std::string& why) {
            if (!testsupport::mountSmallDisk(save.string(), 256 * 1024, why)) return false;
            writeProgress(save / "save.db");
            if (fullAtStart) testsupport::fillDisk((save / "filler").string());
            return true;
        };
    };
    const Case cases[] = {
        {"read-only save file", readOnly("file"), "playing from it", true, true},
        {"read-only data folder", readOnly("folder"), "playing from it", true, true},
        {"full disk at the start", smallDisk(true), "playing from it", true, true},
        {"disk full during play", smallDisk(false), "retried with the next save", true, false, true},
        {"another program's database with our table added",
         [](const fs::path& save, std::string&) {
             writeDatabase(save / "save.db", "CREATE TABLE contacts(name, phone); INSERT INTO contacts VALUES('Ann', '555');" +
                                                 std::string(kOurTable) + "; INSERT INTO prefs VALUES('PlimsyLevel', 3)");
             return true;
         },
         "not usable", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = fs::temp_directory_path() / ("tidy-write-failure-" + std::to_string(std::random_device()()));
        const fs::path save = folder / "save";
        fs::create_directories(save);
        // In a child: the mounts and the full disk stay there. The game's log stays outside the save folder.
        const json r = testsupport::inChild([&]() -> json {
            std::string why;
            if (!c.spoil(save, why)) return {{"skip", why}};
            const std::string before = bytesOf(save / "save.db");
            json out;
            {
                DriverClient game({"--data-dir", save.string()}, folder);
                e2e::wait(game, 2.5);
                out["atStart"] = game.send({{"cmd", "store"}})["store"];
                if (c.fillsDuringPlay) testsupport::fillDisk((save / "filler").string());
                out["noticeAtStart"] = noticeShown(game);
                out["afterTap"] = toggleMusic(game);
                out["noticeUnderThePanel"] = noticeShown(game);
                out["noticeAfterTap"] = noticeShownOnHome(game);
                if (c.fillsDuringPlay) {
                    fs::remove(save / "filler");
                    out["afterRoom"] = toggleMusic(game);
                    out["noticeAfterRoom"] = noticeShownOnHome(game);
                    out["onDisk"] = testsupport::SaveFile((save / "save.db").string()).rows();
                }
                out["status"] = game.finish();
                out["log"] = storeLines(game.log());
            }
            out["kept"] = bytesOf(save / "save.db") == before;
            for (const auto& entry : fs::directory_iterator(save))
                if (entry.path().filename().string().rfind("save.db.broken-", 0) == 0 && bytesOf(entry.path()) == before)
                    out["kept"] = true;
            return out;
        });
        std::error_code ec;
        fs::remove_all(folder, ec);
        if (r.contains("skip")) {
            ADD_FAILURE() << "this machine cannot spoil the save: " << r["skip"];
            continue;
        }
        ASSERT_FALSE(r.contains("died")) << r;
        EXPECT_EQ(r["status"], 0) << r;
        if (c.progressShown) {
            for (auto& [key, value] : kProgress.items()) EXPECT_EQ(r["atStart"][key], value) << key << " is the player's, not a fresh game's";
        } else {
            EXPECT_FALSE(r["atStart"].contains("PlimsyLevel")) << "nothing is read from a file that is not this game's";
        }
        const json& afterTap = r["afterTap"];
        EXPECT_EQ(afterTap["store"]["IsMusicOn"], c.progressShown ? 1 : 0) << "the change shows at once";
        const bool unsaved = c.progressShown;  // only a foreign file is set aside and replaced by a save that works
        EXPECT_EQ(afterTap["unsaved"].is_array() && !afterTap["unsaved"].empty(), unsaved) << afterTap;
        if (unsaved) {
            EXPECT_NE(afterTap["unsaved"].dump().find("IsMusicOn"), std::string::npos) << afterTap;
        }
        EXPECT_EQ(r["noticeAtStart"], false) << "nothing is lost before the first change";
        EXPECT_EQ(r["noticeAfterTap"], unsaved) << "the player is told while a change is not saved";
        EXPECT_EQ(r["noticeUnderThePanel"], false) << "an open panel has the screen to itself";
        ASSERT_GE(r["log"].size(), 1u);
        EXPECT_NE(r["log"][0].get<std::string>().find(c.said), std::string::npos) << r["log"];
        EXPECT_EQ(r["kept"], c.fileKept) << "the file is left as it was";
        if (c.fillsDuringPlay) {
            EXPECT_EQ(r["afterRoom"]["unsaved"], json::array()) << "with room again, the next save writes what was kept in memory";
            EXPECT_EQ(r["noticeAfterRoom"], false) << "and the notice goes";
            EXPECT_EQ(r["onDisk"]["IsMusicOn"], 0);
            EXPECT_EQ(r["log"].size(), 2u) << "once when saving failed, once when it works again: " << r["log"];
        } else {
            EXPECT_EQ(r["log"].size(), 1u) << "said once: " << r["log"];
        }
    }
}

// A data folder the game cannot use, or a pipe, device or link where one of its files should be,
// never stops the game nor holds it up: it reaches its scene, plays, keeps what it cannot save in
// memory (and tells the player so), and exits cleanly.
TEST(WriteFailureE2E, ADataFolderItCannotUseNeverStopsTheGame) {
    struct Spoiled {
        const char* name;
        std::function<fs::path(const fs::path& folder)> make;  // gives the data folder to start on
        const char* scene = "Home";
        bool saves = false;  // the save itself still works
    };
    const Spoiled cases[] = {
        {"the data folder a link to itself", [](const fs::path& f) { return fs::create_directory_symlink(f / "save", f / "save"), f / "save"; }},
        {"below a link loop", [](const fs::path& f) { return fs::create_directory_symlink(f / "loop", f / "loop"), f / "loop/save"; }},
        {"save.db a pipe", [](const fs::path& f) { return fs::create_directory(f / "save"), ::mkfifo((f / "save/save.db").c_str(), 0644), f / "save"; }},
        {"save.db a link to itself",
         [](const fs::path& f) { return fs::create_directory(f / "save"), fs::create_symlink(f / "save/save.db", f / "save/save.db"), f / "save"; }},
        {"analytics.jsonl a pipe",
         [](const fs::path& f) { return fs::create_directory(f / "save"), ::mkfifo((f / "save/analytics.jsonl").c_str(), 0644), f / "save"; },
         "Home", true},
        {"the jigsaw's data.json a pipe",
         [](const fs::path& f) { return fs::create_directory(f / "save"), ::mkfifo((f / "save/data.json").c_str(), 0644), f / "save"; },
         "JigsawGame", true},
        {"the jigsaw's data.json a device",
         [](const fs::path& f) { return fs::create_directory(f / "save"), fs::create_symlink("/dev/zero", f / "save/data.json"), f / "save"; },
         "JigsawGame", true},
    };
    for (const Spoiled& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = fs::temp_directory_path() / ("tidy-unusable-" + std::to_string(std::random_device()()));
        fs::create_directories(folder);
        const fs::path data = c.make(folder);
        json store, scene;
        int status = -1;
        std::string log;
        {
            DriverClient game({"--data-dir", data.string(), "--scene", c.scene}, folder);
            e2e::wait(game, 2.5);
            scene = game.send({{"cmd", "scene"}})["scene"];
            game.send({{"cmd", "tap"}, {"x", 540}, {"y", 960}});
            e2e::wait(game, 1);
            store = game.send({{"cmd", "store"}});
            status = game.finish();
            log = game.log();
        }
        std::error_code ec;
        fs::remove_all(folder, ec);
        EXPECT_EQ(status, 0) << log;
        EXPECT_EQ(scene, c.scene);
        if (c.saves) EXPECT_EQ(store["unsaved"], json::array()) << store;
        else EXPECT_NE(log.find("kept in memory"), std::string::npos) << log;
        EXPECT_TRUE(store.value("ok", false)) << store;
    }
}
