/*
 * Checks that the static Prefs calls reach the KeyValueStore of the running engine, and that they
 * fall back to the reader's defaults when that engine has none.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/TempFolder.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"

using namespace engine;

TEST(Prefs, ReadsAndWritesTheRunningEnginesStore) {
    TempFolder folder;
    Engine engine;
    auto* store = engine.add(std::make_unique<KeyValueStore>(folder.path()));
    EXPECT_EQ(Prefs::store(), store);
    EXPECT_EQ(Prefs::getInt("IsSoundOn", 1), 1);

    Prefs::setInt("IsSoundOn", 0);
    Prefs::setFloat("ScrollPosition", 0.75f);
    Prefs::setString("Name", "Plimsy");
    EXPECT_EQ(store->getInt("IsSoundOn", 1), 0);
    EXPECT_EQ(Prefs::getInt("IsSoundOn", 1), 0);
    EXPECT_EQ(Prefs::getFloat("ScrollPosition", 1), 0.75f);
    EXPECT_EQ(Prefs::getString("Name", ""), "Plimsy");
}

TEST(Prefs, WithoutAStoreReadsGiveTheDefaultAndWritesLogOnce) {
    TempFolder folder;
    {
        // An earlier engine saves 3 and is gone before the next one is made. If Prefs still held
        // on to its store, the read at the end would not give the default 0.
        Engine withStore;
        withStore.add(std::make_unique<KeyValueStore>(folder.path()));
        Prefs::setInt("PlimsyLevel", 3);
    }
    Engine engine;
    Log::setQuiet(true);
    Log::Capture log;
    Prefs::setInt("PlimsyLevel", 4);
    Prefs::setFloat("ScrollPosition", 0.5f);
    Prefs::setString("Name", "x");
    Log::setQuiet(false);
    // Three writes without a store give a single line, and it names the key of the first.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("PlimsyLevel"));
    EXPECT_EQ(Prefs::getInt("PlimsyLevel", 0), 0);
    EXPECT_EQ(Prefs::getFloat("ScrollPosition", 1), 1);
    EXPECT_EQ(Prefs::getString("Name", "none"), "none");
}
