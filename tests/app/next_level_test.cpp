/*
 * Checks which level is saved as the next one, and how skipping a level by ad moves the player on.
 * setLvl starts from a given level, scans for one without a completed mark, wraps past the end and
 * writes PlimsyLevel. The skip reward uses the chosen level or the saved one, advances from it and
 * loads the level scene, without marking the skipped level or raising the completed count. The
 * marks, the count and the saved level are separate stored values, so each case sets them all.
 */
#include <gtest/gtest.h>

#include "app/GlobalValues.h"
#include "app/SaveKeys.h"
#include "platform/services/AdsService.h"
#include "platform/store/Prefs.h"
#include "TransitionFixture.h"

using engine::Prefs;

namespace {

void complete(std::initializer_list<int> levels) {
    for (int i : levels) Prefs::setInt(SaveKeys::LevelCount(i), 1);
}

// The default of -1 is no valid level, so a key that was never written shows up as a mismatch.
int savedLevel() { return Prefs::getInt(SaveKeys::PlimsyLevel, -1); }

class NextLevelTest : public TransitionFixture {
protected:
    std::string text_of(const std::string& path) const {
        engine::Node* n = engine::Engine::get().scenes().findPath(path);
        return n && n->get<engine::Text>() ? n->get<engine::Text>()->text : "<none>";
    }
};

}  // namespace

TEST_F(NextLevelTest, SetLvlStoresTheNextUncompletedLevel) {
    struct Case {
        const char* what;
        int start;
        std::vector<int> completed;
        int nolvlCompleted;
        int expected;  // the saved "PlimsyLevel"; 11 (the value before) when nothing is written
    } cases[] = {
        {"an uncompleted start is kept", 5, {}, 0, 5},
        {"scans upward", 3, {3, 4, 5}, 3, 6},
        {"wraps to the start", 17, {17, 18}, 2, 0},
        {"finds a gap below", 18, {0, 18}, 2, 1},
        {"one past the last level", 19, {}, 0, 0},
        {"all completed: the start stands", 5, {5}, 19, 5},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 20; ++i) Prefs::setInt(SaveKeys::LevelCount(i), 0);
        for (int i : c.completed) Prefs::setInt(SaveKeys::LevelCount(i), 1);
        // The count is stored apart from the marks and is decisive here: with a count of 19, a
        // start of 5 stands although level 5 is marked.
        GlobalValues::NolvlCompleted(c.nolvlCompleted);
        Prefs::setInt(SaveKeys::PlimsyLevel, 11);
        te->setLvl(c.start);
        EXPECT_EQ(savedLevel(), c.expected) << c.what;
    }
}

TEST_F(NextLevelTest, SetLvlWritesNothingWhenEveryLevelIsDoneButNotCounted) {
    // The reverse of the last case above: each of the 19 marks is set but the count says 18, so
    // the scan runs, finds no free level and leaves the saved value alone.
    for (int i = 0; i < 19; ++i) complete({i});
    GlobalValues::NolvlCompleted(18);
    Prefs::setInt(SaveKeys::PlimsyLevel, 7);
    te->setLvl(0);
    EXPECT_EQ(savedLevel(), 7);
    te->setLvl(9);
    EXPECT_EQ(savedLevel(), 7);
}

TEST_F(NextLevelTest, TheSkipRewardMovesOnWithoutCountingTheLevel) {
    struct Case {
        const char* what;
        bool selected;
        int chosen;
        int saved;
        std::vector<int> completed;
        int expectedChosen;
        int expectedSaved;
    } cases[] = {
        {"chosen above the saved level", true, 4, 2, {}, 5, 5},
        {"chosen at the saved level", true, 4, 4, {}, 5, 4},
        {"chosen last level wraps", true, 18, 3, {}, 0, 0},
        {"the saved level, last", false, 0, 18, {}, 0, 0},
        {"the saved level skips completed ones", false, 0, 3, {4}, 0, 5},
        // Damaged saves wrap into 0..18 where they are read.
        {"a negative saved level", false, 0, -3, {}, 0, 17},
        {"a saved level past the end", false, 0, 500, {}, 0, 7},
        {"a chosen level past the end", true, 40, 1, {}, 3, 3},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 20; ++i) Prefs::setInt(SaveKeys::LevelCount(i), 0);
        for (int i : c.completed) Prefs::setInt(SaveKeys::LevelCount(i), 1);
        GlobalValues::NolvlCompleted(int(c.completed.size()));
        GlobalValues::isLevelSelected = c.selected;
        GlobalValues::CurLevelSelected = c.chosen;
        Prefs::setInt(SaveKeys::PlimsyLevel, c.saved);
        loadScene("Play");

        te->Reward(true);
        frames(1);
        EXPECT_EQ(engine.scenes().activeName(), "Plimsy") << c.what;
        // With no level chosen, the expected choice in the table is only a filler, so it is not
        // compared.
        if (c.selected) EXPECT_EQ(GlobalValues::CurLevelSelected, c.expectedChosen) << c.what;
        EXPECT_EQ(savedLevel(), c.expectedSaved) << c.what;
        // A skip must not count as a completion: the total stays as it was and the skipped level
        // gets no mark.
        EXPECT_EQ(GlobalValues::NolvlCompleted(), int(c.completed.size())) << c.what;
        EXPECT_EQ(Prefs::getInt(SaveKeys::LevelCount(c.selected ? c.chosen : c.saved), 0), 0) << c.what;
    }
}

TEST_F(NextLevelTest, TheSkipButtonOffersAVideoThenAnInterstitialThenATellsThereIsNone) {
    auto* ads = engine.find<engine::AdsService>();
    loadScene("Play");
    struct Case {
        bool video, interstitial;
        const char* shown;
    } cases[] = {{true, true, "video"}, {false, true, "interstitial"}};
    for (const Case& c : cases) {
        // The video has priority when both kinds are ready, and the interstitial is used when
        // there is no video.
        ads->setAvailability({c.video, c.interstitial});
        te->SkipLevelByWatchAd();
        EXPECT_EQ(ads->journal().back().value("kind", ""), c.shown);
        frames(2);  // the reward arrives in a later frame and loads the level scene
        EXPECT_EQ(engine.scenes().activeName(), "Plimsy");
        // The reward has left for the level scene, so the next round needs the play scene again.
        loadScene("Play");
    }

    // A closed ad without the reward changes nothing.
    ads->setAvailability({true, true});
    ads->setScriptedReward(false);
    Prefs::setInt(SaveKeys::PlimsyLevel, 6);
    te->SkipLevelByWatchAd();
    frames(3);
    EXPECT_EQ(engine.scenes().activeName(), "Play");
    EXPECT_EQ(savedLevel(), 6);

    // No ad at all: the toast says so for a second and a half.
    ads->setAvailability({false, false});
    // The journal's length is kept to show that the press adds no entry, meaning that no ad was
    // started.
    size_t shows = ads->journal().size();
    te->SkipLevelByWatchAd();
    frames(1);
    EXPECT_EQ(ads->journal().size(), shows);
    EXPECT_EQ(text_of("ToastCanvas/Toast/Text"), "AD Not Available");
    EXPECT_EQ(engine.scenes().activeName(), "Play");
}
