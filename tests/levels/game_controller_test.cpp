// The level controller: start of a level, the placement count, completion with its saved keys and
// the next-level rule, the closing animation, the pop-in, the hint, Back, and the damaged-data paths.
#include <gmock/gmock.h>

#include <climits>
#include <functional>

#include "app/GlobalValues.h"
#include "app/SaveKeys.h"
#include "app/ModelsTrackingList.h"
#include "levels/SequenceNumber.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/LevelFixture.h"
#include "support/SaveFile.h"

using namespace engine;
using namespace leveltest;
using ::testing::ElementsAre;

namespace {

// Completes the level without any drags, by setting the count to the total the controller watches
// for. Call it after startLevel, since the total belongs to the loaded level.
void completeLevel(GameController& gc) { gc.progress().setCount(gc.modelInfo->TotalObjs); }

}  // namespace

TEST_F(LevelFixture, StartLoadsTheSavedLevelUnderTheBackgroundTintsItAndFillsTheHint) {
    // The save holds a level index and the level object is found by model id: index 4 is model id
    // 54. Both are written before the start, which reads them.
    writeLevel({.modelId = modelIdOf(4), .items = {"A", "B"}});
    saveInt(SaveKeys::PlimsyLevel, 4);
    startLevel();
    GameController& c = gc();
    // Cur_level holds the model id, not the saved index 4.
    EXPECT_EQ(c.Cur_level, 54);
    ASSERT_TRUE(c.CurrentLevel);
    EXPECT_EQ(c.CurrentLevel->parent(), c.Background.get());
    EXPECT_EQ(c.CurrentLevel->position(), c.Background->position()) << "slid in to the background's centre";
    EXPECT_EQ(c.modelInfo->TotalObjs, 2);
    EXPECT_EQ(c.Background->get<Image>()->color, (Color{0.8f, 0.9f, 1.0f, 1.0f}));
    EXPECT_TRUE(c.HintBtn->activeSelf());
    // The hint button shows, but the counter's parent node stays hidden even though the level has
    // a hint.
    EXPECT_FALSE(c.HintCounterText->node().parent()->activeSelf());
    EXPECT_EQ(c.HintHeading->text, "Tidy the test");
    EXPECT_THAT(eventSummary(), ElementsAre("start PlimsyLevel54 0"));
}

TEST_F(LevelFixture, ALevelWithoutHintLeavesTheHintControlsAsTheSceneHasThem) {
    writeLevel({.isHint = false});
    startLevel();
    EXPECT_FALSE(gc().HintBtn->activeSelf());
    EXPECT_EQ(gc().HintHeading->text, "");
}

TEST_F(LevelFixture, OnlyTheExactTotalCompletesTheLevel) {
    startLevel();
    GameController& c = gc();
    // The default level has three items. A count below the total, above it or back at zero must
    // leave play on, so the rule is equality and not "at least".
    for (int value : {2, 4, 0}) {
        c.progress().setCount(value);
        EXPECT_TRUE(c.islvlPlaying) << value;
    }
    // The overshoot to 4 just before has not spoiled anything: reaching 3 still completes, and
    // each event is sent once.
    c.progress().setCount(3);
    EXPECT_FALSE(c.islvlPlaying);
    EXPECT_THAT(eventSummary(), ElementsAre("start PlimsyLevel50 0", "complete PlimsyLevel50 1",
                                            "design :PlimsyLevel:Level Complete:50"));
}

// One row of the next-level rule: what was chosen and saved before a completion, and what both
// must be after it.
struct NextLevelCase {
    const char* name;
    bool selected;
    int chosen;        // CurLevelSelected when selected
    int saved;         // "PlimsyLevel" before
    int savedAfter;    // "PlimsyLevel" after completion
    int chosenAfter;   // CurLevelSelected after completion
};

class NextLevelRule : public LevelFixture, public ::testing::WithParamInterface<NextLevelCase> {};

// A completion moves on from the level just played, wrapping after the last. In ordinary play the
// result becomes the saved level. For a chosen level it becomes the next choice, and the saved
// level only ever rises to it.
TEST_P(NextLevelRule, Completion) {
    const NextLevelCase& k = GetParam();
    // Writes a level object for each of the 19 indexes, because a start that finds none leaves for
    // Home and there would be nothing to complete.
    for (int i = 0; i < 19; ++i) writeLevel({.modelId = modelIdOf(i)});
    GlobalValues::isLevelSelected = k.selected;
    GlobalValues::CurLevelSelected = k.chosen;
    saveInt(SaveKeys::PlimsyLevel, k.saved);
    startLevel(false);
    completeLevel(gc());
    // The default of -1 keeps a missing key from passing as the saved level 0 that some rows
    // expect.
    EXPECT_EQ(savedInt(SaveKeys::PlimsyLevel, -1), k.savedAfter);
    EXPECT_EQ(GlobalValues::CurLevelSelected, k.chosenAfter);
}

// With 19 levels, a saved 40 plays index 40 - 2 * 19 = 2 and saves 3, while -1 counts as 18, the
// last, and saves 0. Chosen 3 with 10 saved gives choice 4 and keeps 10; chosen 7 with 2 saved
// gives 8 for both.
INSTANTIATE_TEST_SUITE_P(
    Table, NextLevelRule,
    ::testing::Values(NextLevelCase{"OrdinaryPlayAdvances", false, 0, 5, 6, 0},
                      NextLevelCase{"OrdinaryPlayWrapsAfterTheLast", false, 0, 18, 0, 0},
                      NextLevelCase{"ReplayBelowTheSavedLevelKeepsIt", true, 3, 10, 10, 4},
                      NextLevelCase{"ChosenLastWrapsTheChoiceOnly", true, 18, 5, 5, 0},
                      NextLevelCase{"ChosenAheadRaisesTheSavedLevel", true, 7, 2, 8, 8},
                      NextLevelCase{"DamagedSaveIsWrappedIntoTheCatalogue", false, 0, 40, 3, 0},
                      NextLevelCase{"NegativeSaveIsWrappedToo", false, 0, -1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFixture, FirstCompletionSavesTheKeysAndARepeatChangesNone) {
    writeLevel({.modelId = modelIdOf(2)});
    saveInt(SaveKeys::PlimsyLevel, 2);
    startLevel(false);
    completeLevel(gc());
    // Two keys record the same completion under different numbers: LevelCount takes the index 2,
    // LevelCompleted the model id 52.
    EXPECT_EQ(savedInt("LevelCount2"), 1);
    EXPECT_EQ(savedInt("LevelCompleted52"), 1);
    EXPECT_EQ(savedInt("LevelCount52"), 0) << "LevelCount is keyed by level index, not model id";
    EXPECT_EQ(GlobalValues::NolvlCompleted(), 1);

    // The completion moved the saved level to 3, so it is set back to 2 to play the same level
    // again. LevelCompleted52 is already set by then, so the number of completed levels stays at
    // 1.
    saveInt(SaveKeys::PlimsyLevel, 2);
    startLevel(false);
    completeLevel(gc());
    EXPECT_EQ(GlobalValues::NolvlCompleted(), 1);
    EXPECT_EQ(savedInt(SaveKeys::PlimsyLevel), 3);
}

TEST_F(LevelFixture, ACompletionsKeysAreOneWriteThatNoFailureTears) {
    writeLevel({.modelId = modelIdOf(2)});
    saveInt(SaveKeys::PlimsyLevel, 2);
    startLevel(false);
    testsupport::SaveFile file((dataDir / "save.db").string());
    // Refusing just one of the completion's keys is enough to show tearing: if the keys were
    // written one by one, the others would reach the file.
    file.refuseWritesOf(SaveKeys::PlimsyLevel);
    Log::setQuiet(true);
    completeLevel(gc());
    Log::setQuiet(false);
    // The file still holds the 2 saved before the start, while the game reads 3 from memory below.
    EXPECT_EQ(file.rows(), nlohmann::json({{"PlimsyLevel", 2}})) << "none of the completion's keys without the others";
    EXPECT_EQ(savedInt("LevelCount2"), 1) << "the game goes on with the values held in memory";
    EXPECT_EQ(savedInt("LevelCompleted52"), 1);
    EXPECT_EQ(GlobalValues::NolvlCompleted(), 1);
    EXPECT_EQ(savedInt(SaveKeys::PlimsyLevel), 3);

    file.allowWrites();
    // Saving an unrelated key is what brings the held values to the file: the next write that
    // succeeds carries the completion's keys along with its own.
    saveInt(SaveKeys::IsSoundOn, 0);
    EXPECT_EQ(file.rows(), nlohmann::json({{"PlimsyLevel", 3}, {"LevelCount2", 1}, {"LevelCompleted52", 1},
                                           {"NolvlCompleted", 1}, {"IsSoundOn", 0}}));
}

TEST_F(LevelFixture, AFirstCompletionCountsWithinTheNumberOfLevelsWhateverWasSaved) {
    const struct {
        const char* name;
        std::function<void()> save;
        int countAfter;
    } cases[] = {
        {"the top of the range", [this] { saveInt(SaveKeys::NolvlCompleted, INT_MAX); }, 19},
        {"every level but one", [this] { saveInt(SaveKeys::NolvlCompleted, 18); }, 19},
        {"a negative count", [this] { saveInt(SaveKeys::NolvlCompleted, INT_MIN); }, 1},
        {"text", [] { Prefs::setString(SaveKeys::NolvlCompleted, "many"); }, 1},
    };
    Log::setQuiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the flag left by the previous case; with it set, this completion would be a
        // repeat and the count would not change.
        saveInt(SaveKeys::LevelCompleted(modelIdOf(0)), 0);
        // Each completion saves the next level, so the index goes back to 0 to match the flag just
        // cleared.
        saveInt(SaveKeys::PlimsyLevel, 0);
        c.save();
        startLevel(false);
        completeLevel(gc());
        EXPECT_EQ(savedInt(SaveKeys::NolvlCompleted, -1), c.countAfter);
    }
    Log::setQuiet(false);
}

// The last placement wins the level: saved and reported at once, while the closing animation still
// plays; the back key during it leaves without a fail.
TEST_F(LevelFixture, ALevelWithAClosingAnimationIsSavedAtItsLastPlacementAndBackCannotLoseIt) {
    writeLevel({.isLvlAnim = true, .animSeconds = 1.5f});
    startLevel();
    GameController& c = gc();
    auto* animator = c.CurrentLevel->get<Animator>();
    ASSERT_NE(animator, nullptr);
    // The animator must be off during play, so that the animation starts with the completion and
    // not with the level.
    EXPECT_FALSE(animator->enabled());
    completeLevel(c);
    EXPECT_TRUE(animator->enabled()) << "the closing animation plays";
    EXPECT_FALSE(c.islvlPlaying);
    // Checked before any time passes: the keys and events must not wait for the 1.5 s animation.
    EXPECT_EQ(savedInt(SaveKeys::LevelCompleted(modelIdOf(0))), 1);
    EXPECT_EQ(savedInt(SaveKeys::PlimsyLevel), 1);
    EXPECT_THAT(eventSummary(), ElementsAre("start PlimsyLevel50 0", "complete PlimsyLevel50 1",
                                            "design :PlimsyLevel:Level Complete:50"));
    // A third of the way through the animation, so Back arrives while it is still playing.
    seconds(0.5f);
    c.Back();
    engine->step(2);
    // The three are start, complete and design; a fail would be the fourth.
    EXPECT_EQ(events().size(), 3u) << "no fail for a won level";
    EXPECT_EQ(savedInt(SaveKeys::LevelCompleted(modelIdOf(0))), 1);
}

// isscaling turns the pop-in on and isSecondObj picks what it grows: the markers of the reference
// layer instead of the items. The last two fields name the layer expected at full size.
struct PopInCase {
    const char* name;
    bool isscaling, isSecondObj;
    bool itemsGrow, markersGrow;
};

class PopIn : public LevelFixture, public ::testing::WithParamInterface<PopInCase> {};

TEST_P(PopIn, GrowsTheRightLayerOneNodeAfterAnother) {
    const PopInCase& k = GetParam();
    // Every node starts at scale 0 here, so only what the pop-in grows comes to full size.
    writeLevel({.isSecondObj = k.isSecondObj, .isscaling = k.isscaling});
    // Does not wait for the slide-in, so the scales can be set to zero before the pop-in begins.
    startLevel(false);
    for (const char* n : {"A", "B", "C"}) {
        item(n)->setLocalScale(Vec3::zero());
        marker(n)->setLocalScale(Vec3::zero());
    }
    seconds(2.0f);  // the slide-in ends; the pop-in starts
    if (k.itemsGrow || k.markersGrow) {
        Node* first = k.itemsGrow ? item("A") : marker("A");
        Node* third = k.itemsGrow ? item("C") : marker("C");
        seconds(0.1f);
        // At 0.1 s the third node is still inside its wait. At 0.25 s, checked next, the first has
        // had its full 0.2 s.
        EXPECT_EQ(third->localScale(), Vec3::zero()) << "the third node waits 0.2 s";
        seconds(0.15f);
        EXPECT_EQ(first->localScale(), Vec3::one()) << "the first grows in 0.2 s";
    }
    seconds(1);
    for (const char* n : {"A", "B", "C"}) {
        // Both layers are checked, so a pop-in that also grew the wrong one would fail.
        EXPECT_EQ(item(n)->localScale(), k.itemsGrow ? Vec3::one() : Vec3::zero()) << n;
        EXPECT_EQ(marker(n)->localScale(), k.markersGrow ? Vec3::one() : Vec3::zero()) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PopIn,
                         ::testing::Values(PopInCase{"Items", true, false, true, false},
                                           PopInCase{"ReferenceLayer", true, true, false, true},
                                           PopInCase{"NoneWithoutScaling", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFixture, EachHintShowsThePanelFiveSecondsTheFirstSendsAnEvent) {
    startLevel();
    GameController& c = gc();
    // Entry 0 is where the panel is shown and entry 1 where it is parked.
    Vec3 shown = c.hintPnlPos[0]->position(), parked = c.hintPnlPos[1]->position();
    // Every press starts its own five-second reset, and a later press does not cancel an earlier
    // one. Presses at t = 0, 4 and 6 have resets due at 5, 9 and 11, so the panel can be parked
    // less than five seconds after the latest press.
    c.GetHint();
    seconds(1);
    EXPECT_EQ(c.HintPnl->position(), shown);
    seconds(3);
    c.GetHint();  // t = 4: its own ResetHint is due at t = 9
    seconds(1.6f);
    EXPECT_EQ(c.HintPnl->position(), parked) << "the first press's ResetHint parked it at t = 5";
    seconds(0.4f);
    c.GetHint();  // t = 6: shown again until the second press's ResetHint
    seconds(2.9f);
    EXPECT_EQ(c.HintPnl->position(), shown);
    // Now t = 9.6: past the second press's reset, but before the third's at 11, so only the second
    // can have parked the panel.
    seconds(0.7f);
    EXPECT_EQ(c.HintPnl->position(), parked) << "the second press's ResetHint ran at t = 9";
    // Three presses, one hint event.
    EXPECT_THAT(eventSummary(), ElementsAre("start PlimsyLevel50 0", "design :Hint Use For Level:50"));
}

TEST_F(LevelFixture, BackAndTheEscapeKeySendTheFailEventAndGoHome) {
    // Runs the level twice, leaving once by a call to Back and once by the key; both must end in
    // the same scene with the same event.
    for (bool key : {false, true}) {
        startLevel();
        if (key) {
            engine->input().push({InputEvent::Type::KeyDown, {}, 0, Key::Escape});
            engine->step(1);
        } else {
            gc().Back();
            engine->step(1);
        }
        EXPECT_EQ(engine->scenes().activeName(), "Home") << key;
        // Only the latest event is compared, so those sent earlier do not matter.
        EXPECT_EQ(eventSummary().back(), "fail PlimsyLevel50 0") << key;
    }
}

TEST_F(LevelFixture, ALevelWithoutALevelObjectIsToldAndLeftForHome) {
    saveInt(SaveKeys::PlimsyLevel, 9);  // model id 59 was never written
    startLevel(false);
    EXPECT_TRUE(logs.contains("model id 59) has no level object"));
    EXPECT_EQ(engine->scenes().activeName(), "Home") << "at once";
}

TEST_F(LevelFixture, LevelDataThatCannotBeFinishedIsRefused) {
    struct Case { const char* what; LevelRecipe level; const char* logged; };
    // Each row breaks one thing a level needs. "two" is refused because leveltype 0 orders its
    // items by number; with other names and rules the same shape is playable. The logged texts all
    // differ, so a row cannot pass on the message of an earlier one.
    const Case cases[] = {
        {"names", {.items = {"0", "1", "two"}, .leveltype = 0}, "with something other than a decimal number"},
        {"empty", {.items = {}}, "cannot be played: it has no items"},
        {"placeless", {.items = {"A", "B"}, .placeless = "B"}, "item \"Canvas/Background/Level50/Items/G0/B\" has no place"},
        {"no item root", {.unnamed = "Items"}, "cannot be played: its ModelInfo names no item root (Items)"},
        {"no reference layer", {.unnamed = "Reference"}, "cannot be played: its ModelInfo names no reference layer (Reference)"},
    };
    for (const Case& k : cases) {
        writeLevel(k.level);
        startLevel(false);
        EXPECT_TRUE(logs.contains(k.logged)) << k.what;
        EXPECT_EQ(engine->scenes().activeName(), "Home") << k.what;
    }
}

// Needs no level or engine, so it is a plain test without the fixture.
TEST(SequenceNumberTest, OnlyPlainDecimalsAreNumbers) {
    EXPECT_EQ(SequenceNumber("0"), 0);
    EXPECT_EQ(SequenceNumber("12"), 12);
    // A bad name gives nullopt rather than 0, so it cannot be taken for the first item. "01" is
    // refused although it reads as 1, which leaves each number a single spelling, and 9999999999
    // does not fit in a 32-bit int.
    for (const char* bad : {"", "-1", "1a", "01", " 1", "1.0", "9999999999"}) EXPECT_EQ(SequenceNumber(bad), std::nullopt) << bad;
}
