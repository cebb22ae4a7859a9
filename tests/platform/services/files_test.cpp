/*
 * Exercises the file helpers on real temporary folders: listing by pattern, whole-file writes and
 * copies, joining names to a folder, and reads with a size limit. The refusal tests are tables
 * whose makers put a pipe, folder, link or device at a path. Each row then checks both the
 * returned value and the captured log line. Quiet mode is switched on around calls expected to
 * fail and off again afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

using namespace engine;

TEST(Files, ListsTopLevelFilesByPatternInNameOrder) {
    TempFolder folder;
    // "sub/c.png" also shows that writeText creates a missing parent folder, since nothing else
    // makes "sub".
    for (const char* name : {"b_screenshot.png", "screenshot.png", "a.PNG", "notes.png.txt", "save.db", "sub/c.png"})
        ASSERT_TRUE(Files::writeText(folder / name, "x"));
    // The name fits "*.png", so this folder would appear below if listing did not leave folders
    // out.
    Files::createFolder(folder / "folder.png");

    // The pattern must cover the whole name, which rules out notes.png.txt, and it respects case,
    // which rules out a.PNG. Names come back with the folder in front.
    EXPECT_EQ(Files::list(folder.path(), "*.png"),
              (std::vector<std::string>{folder / "b_screenshot.png", folder / "screenshot.png"}));
    EXPECT_EQ(Files::list(folder.path(), "?.PNG"), std::vector<std::string>{folder / "a.PNG"});
    // The 5 are the files directly in the folder. The folders sub and folder.png are not counted,
    // nor is sub/c.png.
    EXPECT_EQ(Files::list(folder.path(), "*").size(), 5u);
    EXPECT_TRUE(Files::list(folder / "missing", "*.png").empty());
}

TEST(Files, PatternMatching) {
    struct Case { const char* name; const char* pattern; bool match; };
    // A star takes any run of characters, even an empty one, so ".png" fits "*.png". A question
    // mark takes exactly one, so "a" does not fit "a?". "abc" fails "a*b*cd" because after the b
    // only "c" is left to meet "cd".
    for (Case c : {Case{"x.png", "*.png", true}, Case{".png", "*.png", true}, Case{"x.pngx", "*.png", false},
                   Case{"12-05-2024_10:00:00_screenshot.png", "*_screenshot.png", true},
                   Case{"aXbXc", "a*b*c", true}, Case{"abc", "a*b*cd", false}, Case{"ab", "a?", true},
                   Case{"a", "a?", false}, Case{"", "*", true}, Case{"", "", true}})
        EXPECT_EQ(Files::matches(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(Files, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
    TempFolder folder;
    std::string file = folder / "deep/er/data.bin";
    std::vector<uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(Files::writeBytes(file, bytes));
    EXPECT_EQ(Files::readBytes(file), bytes);
    ASSERT_TRUE(Files::writeText(file, "shorter"));
    EXPECT_EQ(Files::readText(file), "shorter");
    // Listing with "*" would also show a temporary file left beside the target by either write.
    EXPECT_EQ(Files::list(folder / "deep/er", "*"), std::vector<std::string>{file});

    ASSERT_TRUE(Files::copy(file, folder / "copy.bin"));
    EXPECT_EQ(Files::readText(folder / "copy.bin"), "shorter");
    EXPECT_TRUE(Files::remove(file));
    EXPECT_FALSE(Files::exists(file));
    EXPECT_TRUE(Files::remove(file)) << "already gone is fine";

    Log::setQuiet(true);
    // The result is an optional, so this asks for no value at all. An empty text would count as
    // true and fail.
    EXPECT_FALSE(Files::readText(file));
    EXPECT_FALSE(Files::copy(file, folder / "other.bin"));
    Log::setQuiet(false);
}

// A write (a screenshot, a shared picture) replaces only a regular file: whatever else sits at the
// path is left as it was, and no temporary file stays behind.
TEST(Files, AWriteRefusesAPathThatIsNotARegularFile) {
    struct Case {
        const char* name;
        std::function<bool(const std::string& path)> make;  // false: not possible on this machine
        // Whether writeText should succeed with this in the way.
        bool written;
    };
    const Case cases[] = {
        {"nothing there", [](const std::string&) { return true; }, true},
        {"a regular file", [](const std::string& p) { return Files::writeText(p, "old"); }, true},
        {"a pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, false},
        {"a folder", [](const std::string& p) { return Files::createFolder(p); }, false},
        {"a link to a file",
         [](const std::string& p) { return Files::writeText(p + ".real", "old") && ::symlink((p + ".real").c_str(), p.c_str()) == 0; },
         false},
        {"a character device", [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder / "shot.png";
        // Making a device node usually needs privileges, so that row may be skipped. A failing
        // maker in another row is reported, so a broken setup cannot pass as a skipped case.
        if (!c.make(path)) {
            EXPECT_EQ(std::string(c.name), "a character device") << "only making a device may need privileges";
            continue;
        }
        // symlink_status looks at the link itself. With plain status, a link replaced by a regular
        // file would look the same before and after.
        const auto kind = std::filesystem::symlink_status(path).type();
        Log::setQuiet(true);
        Log::Capture log;
        EXPECT_EQ(Files::writeText(path, "picture"), c.written);
        Log::setQuiet(false);
        if (c.written) {
            EXPECT_EQ(Files::readText(path), "picture");
        } else {
            EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind) << "left as it was";
            EXPECT_TRUE(log.contains("is not a regular file"));
        }
        // The pattern is narrower than "*" because shot.png, and shot.png.real in the link row,
        // may rightly remain.
        EXPECT_EQ(Files::list(folder.path(), "*.tmp.*"), std::vector<std::string>{});
    }
}

TEST(Files, JoinKeepsNamesInsideTheFolder) {
    EXPECT_EQ(Files::join("/data", "screenshot.png"), "/data/screenshot.png");
    EXPECT_EQ(Files::join("/data", "shots/a.png"), "/data/shots/a.png");
    Log::setQuiet(true);
    // The refused names are an empty one, two that climb out and an absolute one. "a/../../b" goes
    // one level down and two up, so it would end at /b, outside /data. Refusal is an empty string,
    // which callers have to check for.
    for (const char* bad : {"", "../escape.png", "a/../../b", "/etc/passwd"}) EXPECT_EQ(Files::join("/data", bad), "") << bad;
    Log::setQuiet(false);
}

// Only a regular file within its kind's size is read: a folder, a pipe (which would block) or a
// device in its place, or a huge file, gives nothing and a line saying why, at once.
TEST(Files, OnlyARegularFileOfASaneSizeIsRead) {
    struct Case {
        const char* name;
        std::function<std::string(const TempFolder&)> make;
        const char* said;
        // Rows that give no fourth value are read under the default limit.
        size_t limit = Files::defaultMaxBytes;
    };
    const Case cases[] = {
        {"a folder", [](const TempFolder& t) { return Files::createFolder(t / "data.json"), t / "data.json"; }, "not a regular file"},
        {"a pipe", [](const TempFolder& t) { return ::mkfifo((t / "data.json").c_str(), 0644), t / "data.json"; }, "not a regular file"},
        {"a device", [](const TempFolder&) { return std::string("/dev/zero"); }, "not a regular file"},
        {"a sparse 4 GB file",
         [](const TempFolder& t) {
             // The comma operator writes the file first, then resize_file stretches it to 4 << 30
             // = 4294967296 bytes. The uint64_t is needed because that shift overflows a 32-bit
             // int.
             std::filesystem::resize_file((Files::writeText(t / "data.json", "{}"), t / "data.json"), uint64_t(4) << 30);
             return t / "data.json";
         },
         "more than"},
        {"over its kind's limit", [](const TempFolder& t) { return Files::writeText(t / "s.json", std::string(101, ' ')), t / "s.json"; },
         "more than", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = c.make(folder);
        Log::Capture log;
        Log::setQuiet(true);
        EXPECT_EQ(Files::readText(path, c.limit), std::nullopt);
        // This copy call takes no limit, so it is only expected to fail where the default limit
        // applies. The 101-byte file is too big for its row's limit of 100 but is no test of copy.
        if (c.limit == Files::defaultMaxBytes) EXPECT_FALSE(Files::copy(path, folder / "copy.json"));
        Log::setQuiet(false);
        EXPECT_TRUE(log.contains(c.said)) << (log.lines().empty() ? "" : log.lines()[0]);
    }
    TempFolder folder;
    // Together with the 101-byte row above, this fixes the limit as inclusive: 100 of 100 is read,
    // 101 is refused.
    ASSERT_TRUE(Files::writeText(folder / "s.json", std::string(100, ' ')));
    EXPECT_EQ(Files::readText(folder / "s.json", 100), std::string(100, ' ')) << "a file at the limit is read";
}
