// The notice that progress is not being saved: shown on the home menu and over a result while some
// value is held only in memory, nowhere else, and gone once saving works again.
#include <gtest/gtest.h>

#include <memory>

#include "TransitionFixture.h"
#include "app/Home.h"
#include "app/SaveNotice.h"
#include "platform/core/Log.h"
#include "platform/driver/NodeInspector.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"

namespace {

// Swaps the engine's store for one that cannot save, so that the notice can be seen to come and
// go. The store is lent to the engine as a plain pointer, and the fixture owns the replacement for
// as long as the engine may use it.
class SaveNoticeTest : public TransitionFixture {
protected:
    SaveNoticeTest() { keep("Templates/SaveNotice"); }
    // The first store goes back before the members are destroyed, so the engine is not left
    // holding a pointer to the freed replacement. If the disk was never lost, saving is null and
    // nothing was swapped.
    ~SaveNoticeTest() override {
        if (saving) engine.provide<engine::KeyValueStore>(saving);
    }

    // A store with no folder to save in: every write stays in memory.
    void loseTheDisk() {
        engine::Log::setQuiet(true);
        saving = engine.find<engine::KeyValueStore>();
        unsaving = std::make_unique<engine::KeyValueStore>("");
        engine::Log::setQuiet(false);
        engine.provide<engine::KeyValueStore>(unsaving.get());
    }
    bool shown() { return active("SaveNotice"); }

    engine::KeyValueStore* saving = nullptr;
    std::unique_ptr<engine::KeyValueStore> unsaving;
};

}  // namespace

TEST_F(SaveNoticeTest, ShowsOnHomeAndOverAResultWhileProgressIsOnlyInMemory) {
    loadScene("Home");
    seconds(1);
    EXPECT_FALSE(shown()) << "saving works";

    loseTheDisk();
    seconds(1);
    EXPECT_FALSE(shown()) << "nothing is lost before the first change";
    // Any change would do: the first value that cannot reach the disk is what brings the notice
    // up.
    engine::Prefs::setInt("IsMusicOn", 0);
    seconds(1);
    EXPECT_TRUE(shown());
    auto* label = engine.scenes().findPath("SaveNoticeCanvas/SafeArea/SaveNotice/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get<engine::Text>()->text, SaveNotice::message);

    loadScene("Plimsy");
    seconds(1);
    EXPECT_FALSE(shown()) << "play is not interrupted by it";
    te->EffectType("OnComplete");
    // Leaves time for the result to come up, since the notice waits for it and stays hidden during
    // play.
    seconds(4);
    EXPECT_TRUE(te->resultShown());
    EXPECT_TRUE(shown()) << "the result says the level was not saved";
    // Below the card, clear of the dimmed top bar's controls (it lay across them at the top).
    seconds(1);
    // ASSERT cannot be used in a lambda that returns a value. A missing node is therefore recorded
    // as a failure and an empty rectangle keeps the test going.
    auto rectOf = [&](const char* path) {
        engine::Node* n = engine.scenes().findPath(path);
        EXPECT_NE(n, nullptr) << path;
        return n ? engine::NodeInspector::screenRect(*n) : engine::Rect{};
    };
    const engine::Rect notice = rectOf("SaveNoticeCanvas/SafeArea/SaveNotice");
    // Screen rectangles have y growing downwards, so the notice starts at or below the card's
    // lower edge and ends within the 1920 high screen.
    EXPECT_GE(notice.y, rectOf("TransCanvas/Panel/Result/Card").max().y);
    EXPECT_LE(notice.max().y, 1920);

    te->GoHome();  // the result's Home control
    seconds(3);
    EXPECT_TRUE(shown());
    EXPECT_LT(rectOf("SaveNoticeCanvas/SafeArea/SaveNotice").y, 200) << "at the top of the home menu again";
}

TEST_F(SaveNoticeTest, LeavesTheHomePanelsHeadingsInSight) {
    // The real scene file is used because the test measures where its headings lie.
    addSceneFile("Home");
    loadScene("Home");
    loseTheDisk();
    engine::Prefs::setInt("IsMusicOn", 0);
    seconds(2);
    ASSERT_TRUE(shown());
    engine::Node* camera = engine.scenes().findPath("Main Camera");
    ASSERT_NE(camera, nullptr);
    auto* home = camera->get<Home>();
    ASSERT_NE(home, nullptr);
    // Measured now, because the notice is hidden while a panel is open and the headings are
    // compared with the place it had.
    const engine::Rect notice =
        engine::NodeInspector::screenRect(*engine.scenes().findPath("SaveNoticeCanvas/SafeArea/SaveNotice"));
    // Pointers to Home's own open and close methods let one loop take each panel through the same
    // steps.
    const struct {
        void (Home::*open)();
        void (Home::*close)();
        const char* heading;
    } panels[] = {{&Home::OpenSettingPnl, &Home::Exitno, "Canvas/SettingDimmer/SettingPnl/Heading"},
                  {&Home::OpenLevelPnl, &Home::closeLevelPnl, "Canvas/LevelDimmer/LevelPnl/Heading"},
                  {&Home::OpenMiniGamePnl, &Home::closeMiniGamePnl, "Canvas/MiniDimmer/MiniPnl/Heading"}};
    for (const auto& panel : panels) {
        (home->*panel.open)();
        seconds(2);  // the panel and its heading have popped in
        const engine::Node* node = engine.scenes().findPath(panel.heading);
        ASSERT_NE(node, nullptr) << panel.heading;
        const engine::Rect heading = engine::NodeInspector::screenRect(*node);
        // A heading that was not laid out would have no height, and its position would then prove
        // nothing.
        EXPECT_GT(heading.h, 0) << panel.heading;
        EXPECT_GE(heading.y, notice.y + notice.h) << panel.heading << " lies under the notice";
        EXPECT_FALSE(shown()) << panel.heading << ": an open panel has the screen to itself, whatever the safe area";
        (home->*panel.close)();
        // Gives the panel time to close; the notice must then return without another failed save.
        seconds(1.5f);
        EXPECT_TRUE(shown()) << "back on the home menu after " << panel.heading;
    }
}
