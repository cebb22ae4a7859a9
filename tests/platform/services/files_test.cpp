/*
 * Tests the file helpers on real temporary folders: listing by pattern, replacing, copying and
 * removing files, and joining names to a folder. Failures come back as false, an empty optional or
 * an empty string, with a log line where the tests look for one. The write tests also list the
 * folder afterwards, to see that no helper file was left beside the result.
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
    // Six files, five of them at the top level; writing sub/c.png also creates its folder.
    for (const char* name : {"b_screenshot.png", "screenshot.png", "a.PNG", "notes.png.txt", "save.db", "sub/c.png"})
        ASSERT_TRUE(Files::writeText(folder / name, "x"));
    Files::createFolder(folder / "folder.png");

    // Case counts, so a.PNG is left out; so are folder.png, which is a folder, and c.png, which
    // lies one level down. Results are full paths.
    EXPECT_EQ(Files::list(folder.path(), "*.png"),
              (std::vector<std::string>{folder / "b_screenshot.png", folder / "screenshot.png"}));
    EXPECT_EQ(Files::list(folder.path(), "?.PNG"), std::vector<std::string>{folder / "a.PNG"});
    EXPECT_EQ(Files::list(folder.path(), "*").size(), 5u);
    EXPECT_TRUE(Files::list(folder / "missing", "*.png").empty());
}

TEST(Files, PatternMatching) {
    struct Case { const char* name; const char* pattern; bool match; };
    // A pattern must cover the whole name, which is why x.pngx fails. A star may stand for
    // nothing, as in .png, while a question mark needs exactly one character.
    for (Case c : {Case{"x.png", "*.png", true}, Case{".png", "*.png", true}, Case{"x.pngx", "*.png", false},
                   Case{"12-05-2024_10:00:00_screenshot.png", "*_screenshot.png", true},
                   Case{"aXbXc", "a*b*c", true}, Case{"abc", "a*b*cd", false}, Case{"ab", "a?", true},
                   Case{"a", "a?", false}, Case{"", "*", true}, Case{"", "", true}})
        EXPECT_EQ(Files::matches(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(Files, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
    TempFolder folder;
    // Neither folder exists yet; the write has to create both.
    std::string file = folder / "deep/er/data.bin";
    std::vector<uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(Files::writeBytes(file, bytes));
    EXPECT_EQ(Files::readBytes(file), bytes);
    ASSERT_TRUE(Files::writeText(file, "shorter"));
    EXPECT_EQ(Files::readText(file), "shorter");
    // Lists everything in the folder, so a leftover temporary file would show up under any name
    // the star matches.
    EXPECT_EQ(Files::list(folder / "deep/er", "*"), std::vector<std::string>{file});

    ASSERT_TRUE(Files::copy(file, folder / "copy.bin"));
    EXPECT_EQ(Files::readText(folder / "copy.bin"), "shorter");
    EXPECT_TRUE(Files::remove(file));
    EXPECT_FALSE(Files::exists(file));
    EXPECT_TRUE(Files::remove(file)) << "already gone is fine";

    Log::setQuiet(true);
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
        bool written;
    };
    // The make functions run in a new folder for each row. The pipe matters because opening one
    // for writing normally waits for a reader, so a write that didn't look at the type first could
    // hang the test.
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
        if (!c.make(path)) {
            EXPECT_EQ(std::string(c.name), "a character device") << "only making a device may need privileges";
            continue;
        }
        // symlink_status looks at the link itself. A plain status would follow it, report the
        // regular file behind it and miss a link that had been replaced.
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
        EXPECT_EQ(Files::list(folder.path(), "*.tmp.*"), std::vector<std::string>{});
    }
}

TEST(Files, JoinKeepsNamesInsideTheFolder) {
    EXPECT_EQ(Files::join("/data", "screenshot.png"), "/data/screenshot.png");
    EXPECT_EQ(Files::join("/data", "shots/a.png"), "/data/shots/a.png");
    Log::setQuiet(true);
    // A plain path join would let an absolute name replace the folder. a/../../b starts inside but
    // climbs one level above it: into a, back to the folder, then out.
    for (const char* bad : {"", "../escape.png", "a/../../b", "/etc/passwd"}) EXPECT_EQ(Files::join("/data", bad), "") << bad;
    Log::setQuiet(false);
}

TEST(Files, AFolderIsNotReadAsAFile) {
    TempFolder folder;
    Log::Capture log;
    Log::setQuiet(true);
    ASSERT_TRUE(Files::createFolder(folder / "data.json"));
    EXPECT_EQ(Files::readText(folder / "data.json"), std::nullopt);
    // The copy must refuse a folder as its source too, not just the read.
    EXPECT_FALSE(Files::copy(folder / "data.json", folder / "copy.json"));
    Log::setQuiet(false);
    EXPECT_TRUE(log.contains("it is a folder"));
}
