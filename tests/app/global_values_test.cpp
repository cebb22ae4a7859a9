/*
 * Checks which global values live in the preference store and which last only as long as the
 * process, along with their defaults and the spelling of numbered save keys.
 */
#include <gtest/gtest.h>

#include "app/GlobalValues.h"
#include "app/SaveKeys.h"
#include "platform/store/Prefs.h"
#include "support/GameFixture.h"

using GlobalValuesTest = testsupport::GameFixture;

TEST_F(GlobalValuesTest, AFreshInstallReadsTheDefaults) {
    EXPECT_FLOAT_EQ(GlobalValues::scrollPos(), 1);
    EXPECT_EQ(GlobalValues::NolvlCompleted(), 0);
    EXPECT_FALSE(GlobalValues::isTemplatesActice);
    EXPECT_FALSE(GlobalValues::isLevelSelected);
    EXPECT_EQ(GlobalValues::CurLevelSelected, 0);
    EXPECT_EQ(GlobalValues::ShowRatePnl, 0);
    EXPECT_EQ(GlobalValues::PlimsyPuzzleModels, 19);
}

TEST_F(GlobalValuesTest, PropertiesGoStraightToTheStoreAndOutliveTheProcessValues) {
    GlobalValues::NolvlCompleted(5);
    GlobalValues::scrollPos(0.25f);
    // The fallbacks here, 0 and 1, differ from the values written, so a key that was never stored
    // fails the check.
    EXPECT_EQ(engine::Prefs::getInt("NolvlCompleted", 0), 5);
    EXPECT_FLOAT_EQ(engine::Prefs::getFloat("ScrollPosition", 1), 0.25f);

    GlobalValues::isLevelSelected = true;
    GlobalValues::CurLevelSelected = 7;
    // Stands in for a restart: the plain statics return to their defaults, while the stored level
    // count is still 5.
    GlobalValues::resetForNewProcess();
    EXPECT_FALSE(GlobalValues::isLevelSelected);
    EXPECT_EQ(GlobalValues::CurLevelSelected, 0);
    EXPECT_EQ(GlobalValues::NolvlCompleted(), 5);
}

TEST_F(GlobalValuesTest, NumberedKeysAreTheTextAndTheNumber) {
    EXPECT_EQ(SaveKeys::LevelCount(12), "LevelCount12");
    EXPECT_EQ(SaveKeys::LevelCompleted(103), "LevelCompleted103");
    EXPECT_EQ(SaveKeys::MiniGame(0), "MiniGame0");
}
