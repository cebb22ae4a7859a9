/*
 * Drives a bare LevelProgress without a scene: start() gives the total and the completion
 * callback, then placements and plain counts move the count. The callback must run once, when the
 * total is reached, and a new start clears everything.
 */
#include "levels/LevelProgress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"

using engine::Log;
using testing::ElementsAre;

TEST(LevelProgress, PlacingByNameCountsTheListAndCompletesAtTheTotal) {
    int done = 0;
    LevelProgress progress;
    progress.start(2, [&] { ++done; });
    progress.place("Fork");
    progress.place("Spoon");
    EXPECT_EQ(done, 1);
    progress.unplace("Fork");
    EXPECT_FALSE(progress.isPlaced("Fork"));
    EXPECT_EQ(progress.count(), 2) << "the count waits for the next placement";
    progress.place("Fork");
    // Fork comes last because unplacing removed its first entry and the second placement appended
    // it.
    EXPECT_THAT(progress.placed(), ElementsAre("Spoon", "Fork"));
}

TEST(LevelProgress, ACountPastTheTotalIsRefusedWithALogLine) {
    Log::setQuiet(true);
    Log::Capture log;
    int done = 0;
    LevelProgress progress;
    progress.start(1, [&] { ++done; });
    progress.countOne();
    progress.countOne();
    EXPECT_EQ(progress.count(), 1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.contains("would pass the level's total"));
    Log::setQuiet(false);
}

TEST(LevelProgress, StartingALevelForgetsTheLastOne) {
    LevelProgress progress;
    progress.start(3, {});
    progress.place("0");
    // Leaves a non-zero step behind, so the zero checked below must come from the second start.
    progress.setNextInSequence(1);
    progress.start(4, {});
    EXPECT_THAT(progress.placed(), testing::IsEmpty());
    EXPECT_EQ(progress.count(), 0);
    EXPECT_EQ(progress.total(), 4);
    EXPECT_EQ(progress.nextInSequence(), 0);
}
