// The notice that progress is not being saved: shown on the home menu and over a result while some
// value is held only in memory, nowhere else, and gone once saving works again.
#include <gtest/gtest.h>

#include <memory>

#include "app/SaveNotice.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"
#include "TransitionFixture.h"

namespace {

class SaveNoticeTest : public TransitionFixture {
protected:
    SaveNoticeTest() { keep("Templates/SaveNotice"); }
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
    seconds(4);
    EXPECT_TRUE(te->resultShown());
    EXPECT_TRUE(shown()) << "the result says the level was not saved";
}
