/*
 * Drives the Sharing component with a fake screen and reads the outcome from the share service's
 * journal and from the files in the persistent data folder. Tests call a share method and then
 * step frames, because a capture is only queued when asked for and is written when the frame ends.
 * The fake stores plain text bytes as pixels, so a test can read a file back and tell which
 * picture it holds. The listener list is static and outlives a single test, so the fixture empties
 * it before and after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "app/Sharing.h"
#include "platform/core/Log.h"
#include "platform/core/Subsystem.h"
#include "platform/files/Files.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/AppInfo.h"
#include "platform/services/ConfiguredPackages.h"
#include "platform/services/RecordingShare.h"
#include "support/GameFixture.h"

namespace {

// A screen that "draws" its frame as the bytes "screen <n>" and writes captures at the end of the
// frame, as the engine's capture does; pictures are written as their raw pixels, unless the disk is
// full.
class FakeScreen : public engine::ScreenCapture, public engine::Subsystem {
public:
    bool diskFull = false;

    // Only queues the request, so the file does not exist until endOfFrame runs; the code under
    // test has to wait for it.
    void captureToFile(std::string path, Written written) override { pending_.push_back({std::move(path), std::move(written)}); }
    // Every read takes the next number, so the text in a file also tells how many reads came
    // before it: the first one gives "screen 1".
    engine::Sprite readScreen() override { return picture("screen " + std::to_string(++frames_)); }
    engine::Sprite readCanvasArea(engine::Rect, int) override { return readScreen(); }
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    std::vector<uint8_t> encodePng(const engine::Sprite& p) override { return p->pixels(); }
    // A full disk returns false before the file is touched, and endOfFrame hands that same result
    // to the callback.
    bool writePng(const engine::Sprite& p, const std::string& path) override {
        return !diskFull && engine::Files::writeBytes(path, p->pixels());
    }
    void endOfFrame(engine::Engine&) override {
        // The queue is moved out before the loop, so a callback that asks for another capture adds
        // to a fresh list for the next frame and does not disturb this iteration.
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& [path, written] : pending) {
            const bool ok = writePng(readScreen(), path);
            if (written) written(ok);
        }
    }
    static engine::Sprite picture(const std::string& content) {
        std::vector<uint8_t> bytes(content.begin(), content.end());
        // Pixels take four bytes, so the text is padded with spaces to a multiple of four: "a"
        // becomes 4 bytes and one pixel, "screen 1" is already 8 bytes and gives two.
        bytes.resize((bytes.size() + 3) / 4 * 4, ' ');
        return engine::makeSprite(content, 1, int(bytes.size() / 4), bytes);
    }

private:
    std::vector<std::pair<std::string, Written>> pending_;
    int frames_ = 0;
};

class SharingTest : public testsupport::GameFixture {
protected:
    // The fake must be provided as the ScreenCapture before the first frame runs. That frame lets
    // the component start, after which Sharing::sharing points to it.
    SharingTest() {
        screen = engine.emplace<FakeScreen>();
        engine.provide<engine::ScreenCapture>(screen);
        sharing = engine.scenes().sceneRoot().addChild("Sharing")->add<Sharing>();
        frames(1);
        Sharing::AppShared.clear();
    }
    // Listeners may capture a test's local variables by reference, so none may stay in the static
    // list once the test has ended.
    ~SharingTest() override { Sharing::AppShared.clear(); }

    const std::string& folder() { return engine.find<engine::AppInfo>()->persistentDataPath(); }
    const nlohmann::json& shares() { return engine.find<engine::ShareService>()->journal(); }
    std::string content(const std::string& path) {
        auto bytes = engine::Files::readBytes(path);
        std::string s = bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
        // Cuts off the padding that picture() added. For text of spaces alone the search gives
        // npos, and npos + 1 wraps to 0, which yields an empty string.
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }

    FakeScreen* screen = nullptr;
    Sharing* sharing = nullptr;
};

}  // namespace

TEST_F(SharingTest, SharingTwiceReplacesThePictureAndSharesTheNewOne) {
    EXPECT_EQ(Sharing::sharing, sharing);
    const std::string path = folder() + "/screenshot.png";
    sharing->ShareScreenshotWithText(FakeScreen::picture("icon"), false);
    frames(1);
    ASSERT_EQ(shares().size(), 1u);
    EXPECT_EQ(content(path), "icon");
    const auto& first = shares()[0];
    EXPECT_EQ(first["file"], path);
    EXPECT_EQ(first["subject"], "Tidy Up");
    EXPECT_EQ(first["text"], "Explore and release your Inner artist as did I\nhttps://play.google.com/store/apps/"
                             "details?id=com.tidystudio.tidyup\n");
    EXPECT_EQ(first["target"], "");

    // Without a picture the screen is captured; the old file is gone at once, so the share waits
    // for the new one.
    sharing->ShareScreenshotWithText(nullptr, false);
    EXPECT_FALSE(engine::Files::exists(path));
    seconds(0.2f);
    ASSERT_EQ(shares().size(), 2u);
    EXPECT_EQ(shares()[1]["file"], path);
    // Number 1 also shows that the first share, which was given a picture, never read the screen.
    EXPECT_EQ(content(path), "screen 1");
}

TEST_F(SharingTest, ListenersHearOfASuccessfulShareOnce) {
    int heard = 0;
    Sharing::AppShared.push_back([&] { ++heard; });
    auto& sheet = static_cast<engine::RecordingShare&>(*engine.find<engine::ShareService>());
    // A share the player did not complete must leave the listener in place, which is why this
    // round runs first.
    sheet.setResult(engine::ShareResult::NotShared);
    sharing->ShareScreenshotWithText(FakeScreen::picture("a"), false);
    frames(3);
    EXPECT_EQ(heard, 0);
    sheet.setResult(engine::ShareResult::Shared);
    // Two successes in a row: the first calls the listener and empties the list, so the second
    // finds nobody to call.
    for (int i = 0; i < 2; ++i) {
        sharing->ShareScreenshotWithText(FakeScreen::picture("a"), false);
        frames(3);
    }
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(Sharing::AppShared.empty());
    // The journal counts the unsuccessful share as well: one NotShared and two Shared.
    EXPECT_EQ(shares().size(), 3u);
}

TEST_F(SharingTest, TheSocialShareNeedsTheAppAndSendsOnlyTheFile) {
    auto& packages = static_cast<engine::ConfiguredPackages&>(*engine.find<engine::PackageQuery>());
    // With no package configured yet, the social share stops before anything reaches the journal.
    sharing->ShareScreenshotWithText(FakeScreen::picture("a"), true);
    frames(3);
    EXPECT_TRUE(shares().empty());

    // The package that is installed here differs from the one the share is addressed to below, so
    // having either app need not mean having the target itself.
    packages.setPackages({"com.facebook.orca"});
    sharing->ShareScreenshotWithText(FakeScreen::picture("a"), true);
    frames(3);
    ASSERT_EQ(shares().size(), 1u);
    EXPECT_EQ(shares()[0]["target"], "com.facebook.katana");
    EXPECT_EQ(shares()[0]["subject"], "");
    EXPECT_EQ(shares()[0]["text"], "");
}

TEST_F(SharingTest, AScreenshotIsSavedUnderTheDateAndSharedPlainly) {
    sharing->Screenshot();
    seconds(0.1f);
    auto files = engine::Files::list(folder(), "*_screenshot.png");
    ASSERT_EQ(files.size(), 1u);
    // Drops the folder and the slash after it, leaving the bare file name for the pattern.
    std::string name = files[0].substr(folder().size() + 1);
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(\d\d-\d\d-\d{4}_\d\d:\d\d:\d\d_screenshot\.png)"))) << name;
    ASSERT_EQ(shares().size(), 1u);
    EXPECT_EQ(shares()[0]["file"], files[0]);
    EXPECT_EQ(shares()[0]["subject"], "Subject goes here");
    EXPECT_EQ(shares()[0]["text"], "Hello world!");
}

TEST_F(SharingTest, ClearingRemovesEverySavedPictureAndNothingElse) {
    sharing->ShareScreenshotWithText(FakeScreen::picture("a"), false);
    sharing->Screenshot();
    seconds(0.1f);
    engine::Files::writeText(folder() + "/notes.txt", "keep");
    // One picture is screenshot.png and the other carries the date, so clearing has to match both
    // kinds of name.
    ASSERT_EQ(engine::Files::list(folder(), "*.png").size(), 2u);
    sharing->Clear_SavedScreenShots();
    EXPECT_TRUE(engine::Files::list(folder(), "*.png").empty());
    EXPECT_TRUE(engine::Files::exists(folder() + "/notes.txt"));
}

TEST_F(SharingTest, APictureThatCannotBeWrittenIsSaidInTheLogAndNotWaitedFor) {
    auto& packages = static_cast<engine::ConfiguredPackages&>(*engine.find<engine::PackageQuery>());
    // The social cases need an installed app; without one they would stop at that check and never
    // try to write.
    packages.setPackages({"com.facebook.katana"});
    struct Case {
        const char* what;
        std::function<void()> share;
        bool noCapture;  // no screen capture at all, rather than a full disk
    };
    for (const Case& c : {Case{"the icon with text", [&] { sharing->ShareScreenshotWithText(FakeScreen::picture("a"), false); }, false},
                          Case{"a capture with text", [&] { sharing->ShareScreenshotWithText(nullptr, false); }, false},
                          Case{"the icon to the social app", [&] { sharing->ShareScreenshotWithText(FakeScreen::picture("a"), true); }, false},
                          Case{"a capture to the social app", [&] { sharing->ShareScreenshotWithText(nullptr, true); }, false},
                          Case{"a screenshot", [&] { sharing->Screenshot(); }, false},
                          Case{"without a screen capture", [&] { sharing->ShareScreenshotWithText(nullptr, false); }, true}}) {
        // A fresh capture for each case, so a message from an earlier case cannot satisfy this
        // one.
        engine::Log::Capture log;
        engine::Log::setQuiet(true);
        screen->diskFull = true;
        // Providing null takes the service away, so the component finds no screen capture at all;
        // the fake itself lives on and is provided again below.
        if (c.noCapture) engine.provide<engine::ScreenCapture>(nullptr);
        c.share();
        // The failed capture is reported at the end of a frame, so the message can only be
        // expected after stepping.
        frames(2);
        engine::Log::setQuiet(false);
        EXPECT_TRUE(log.contains("could not be written; nothing is shared")) << c.what;
        // Nothing is left waiting: a picture of that name turning up later is not shared.
        screen->diskFull = false;
        engine.provide<engine::ScreenCapture>(screen);
        engine::Files::writeText(folder() + "/screenshot.png", "late");
        for (const std::string& file : engine::Files::list(folder(), "*.png")) engine::Files::writeText(file, "late");
        seconds(1);
        // The journal is never reset between cases, so a late share from any earlier case would
        // fail here too.
        EXPECT_TRUE(shares().empty()) << c.what;
    }
}
