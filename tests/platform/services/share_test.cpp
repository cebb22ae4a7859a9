/*
 * Tests a share service that copies a picture into a Pictures folder, keeps a journal of the
 * attempts and answers through a completion. The copy is made during share(), but the completion
 * only runs in engine.step(), so tests must step before they look at results. Other tests cover
 * the installed-app query and finding the Pictures folder in user-dirs text.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/services/ConfiguredPackages.h"
#include "platform/services/PicturesFolderShare.h"

using namespace engine;

namespace {

// Members are built in declaration order, and share takes engine, packages and a path from temp,
// so those three must stay above it. GoogleTest builds a new fixture for each test, so results and
// the journal start empty.
struct PicturesFolderShareTest : ::testing::Test {
    Engine engine;
    TempFolder temp;
    ConfiguredPackages packages{{"com.facebook.katana"}};
    PicturesFolderShare share{engine, packages, temp / "Pictures"};
    std::vector<std::pair<ShareResult, std::string>> results;
    ShareService::Completion record = [this](ShareResult r, const std::string& target) { results.emplace_back(r, target); };
};

}  // namespace

TEST_F(PicturesFolderShareTest, CopiesIntoAFolderItCreatesAndNeverOverwrites) {
    std::string file = temp / "screenshot.png";
    Files::writeText(file, "first");
    share.share({file, "Tidy Up", "Explore", ""}, record);
    // The source changes between two shares of the same name, so the copies can be told apart: the
    // first keeps its name, the second gets " (2)" before the extension.
    Files::writeText(file, "second");
    share.share({file, "Tidy Up", "Explore", "com.facebook.katana"}, record);

    EXPECT_EQ(Files::readText(temp / "Pictures/screenshot.png"), "first");
    EXPECT_EQ(Files::readText(temp / "Pictures/screenshot (2).png"), "second");
    EXPECT_TRUE(results.empty()) << "the completion comes in a later frame";
    engine.step();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].first, ShareResult::Shared);
    EXPECT_EQ(results[1].second, "com.facebook.katana");
    // Journal entries follow the order of the calls, so index 1 is the second share.
    EXPECT_EQ(share.journal()[1]["copiedTo"], temp / "Pictures/screenshot (2).png");
}

TEST_F(PicturesFolderShareTest, ALinkToNowhereAtTheNextNameIsSteppedOver) {
    std::string file = temp / "screenshot.png";
    Files::writeText(file, "picture");
    ASSERT_TRUE(Files::createFolder(temp / "Pictures"));
    // The link's target does not exist, so a check that follows links would call the name free,
    // and a copy to it could create gone.png. The name must count as taken, which leaves (2) and
    // (3) for the two shares.
    std::filesystem::create_symlink(temp / "gone.png", temp / "Pictures/screenshot.png");
    share.share({file, "Tidy Up", "Explore", ""}, record);
    share.share({file, "Tidy Up", "Explore", ""}, record);
    engine.step();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].first, ShareResult::Shared);
    EXPECT_EQ(results[1].first, ShareResult::Shared);
    EXPECT_EQ(Files::readText(temp / "Pictures/screenshot (2).png"), "picture");
    EXPECT_EQ(Files::readText(temp / "Pictures/screenshot (3).png"), "picture");
    EXPECT_FALSE(std::filesystem::exists(temp / "gone.png")) << "nothing written through the link";
}

TEST_F(PicturesFolderShareTest, AMissingFileIsNotSharedAndLogged) {
    Log::setQuiet(true);
    Log::Capture log;
    share.share({temp / "never-written.png", "", "", ""}, record);
    Log::setQuiet(false);
    // A failed share completes in a later step too, just like a successful one.
    engine.step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, ShareResult::NotShared);
    EXPECT_TRUE(log.contains("never-written.png"));
    EXPECT_EQ(share.journal()[0]["result"], "not shared");
}

TEST_F(PicturesFolderShareTest, InstalledAppsByPackageQueryAFailureMeansNone) {
    EXPECT_TRUE(share.isAppInstalled("com.facebook.katana"));
    EXPECT_FALSE(share.isAppInstalled("com.facebook.orca"));
    // From here installedPackages() throws, as the last line confirms. isAppInstalled must turn
    // that into a logged false, even for the package it found a moment ago.
    packages.setFailure("no package manager");
    Log::setQuiet(true);
    Log::Capture log;
    EXPECT_FALSE(share.isAppInstalled("com.facebook.katana"));
    Log::setQuiet(false);
    EXPECT_TRUE(log.contains("no package manager"));
    EXPECT_THROW(packages.installedPackages(), PackageQueryError);
}

TEST(PicturesFolder, ReadFromTheUserDirsLineWhenItNamesAnAbsoluteFolder) {
    struct Case { const char* text; const char* folder; };
    // $HOME is replaced by the second argument, so "$HOME/Bilder" gives /home/ann/Bilder. A
    // relative path, a missing closing quote or a missing pictures line gives an empty string. The
    // last line needs no newline.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
        {"# written by xdg-user-dirs\nXDG_PICTURES_DIR=\"/srv/pictures\"", "/srv/pictures"},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PicturesFolderShare::picturesFolderFromUserDirs(c.text, "/home/ann"), c.folder) << c.text;
}
