// Keys written together: all of them reach the file in one transaction, or none of them does and all
// of them are held in memory (seen by every read) until a later write saves them.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/TempFolder.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsBatch.h"
#include "support/SaveFile.h"

using namespace engine;
using nlohmann::json;

namespace {

// One batch and its expected outcome. The file and the reads are listed apart because a refused
// batch makes them differ: the disk keeps PlimsyLevel 1 while reads already give 3.
struct BatchCase {
    const char* name;
    std::function<void(PrefsBatch&)> fill;
    const char* refused;   // a key the disk refuses while the batch is committed, or null
    json onDisk;           // the file after commit()
    json reads;            // what the game reads after commit() (unsaved values included)
};

}  // namespace

TEST(PrefsBatch, CommitsAllOfItsKeysOrNone) {
    const BatchCase cases[] = {
        {"every kind of value in one write",
         [](PrefsBatch& b) { b.setInt("NolvlCompleted", 3).setFloat("ScrollPosition", 0.5f).setString("Name", "desk"); },
         nullptr, {{"NolvlCompleted", 3}, {"ScrollPosition", 0.5f}, {"Name", "desk"}, {"PlimsyLevel", 1}},
         {{"NolvlCompleted", 3}, {"ScrollPosition", 0.5f}, {"Name", "desk"}, {"PlimsyLevel", 1}}},
        {"a key set twice keeps its last value",
         [](PrefsBatch& b) { b.setInt("PlimsyLevel", 4).setString("PlimsyLevel", "x").setInt("PlimsyLevel", 5); },
         nullptr, {{"PlimsyLevel", 5}}, {{"PlimsyLevel", 5}}},
        {"a refused key keeps the whole batch off the disk and in memory",
         [](PrefsBatch& b) { b.setInt("LevelCount2", 1).setInt("LevelCompleted52", 1).setInt("NolvlCompleted", 1).setInt("PlimsyLevel", 3); },
         "PlimsyLevel", {{"PlimsyLevel", 1}},
         {{"LevelCount2", 1}, {"LevelCompleted52", 1}, {"NolvlCompleted", 1}, {"PlimsyLevel", 3}}},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // Declared after folder, so the engine and the store it owns are destroyed before the
        // folder is.
        Engine engine;
        auto* store = engine.add(std::make_unique<KeyValueStore>(folder.path()));
        testsupport::SaveFile file(store->path());
        // Puts one value on disk beforehand. A batch must leave it alone, replace it, or fail
        // without changing it.
        Prefs::setInt("PlimsyLevel", 1);

        PrefsBatch batch;
        c.fill(batch);
        EXPECT_EQ(Prefs::getInt("NolvlCompleted", -1), -1) << "nothing is seen before commit()";
        // Set after the first write and before commit(), so the commit is what meets the refusal.
        if (c.refused) file.refuseWritesOf(c.refused);
        Log::setQuiet(true);
        Log::Capture log;
        batch.commit();
        Log::setQuiet(false);
        // In the refused case the bad key comes last, after three acceptable ones. A store that
        // wrote key by key would leave those three in the file.
        EXPECT_EQ(file.rows(), c.onDisk);
        EXPECT_EQ(store->all(), c.reads);
        EXPECT_EQ(log.lines().size(), c.refused ? 1u : 0u);
        if (!c.refused) {
            EXPECT_TRUE(store->unsaved().empty());
            continue;
        }
        // The names are expected in alphabetical order, not in the order they were set:
        // "LevelCompleted52" precedes "LevelCount2" because m comes before u.
        EXPECT_EQ(json(store->unsaved()), json({"LevelCompleted52", "LevelCount2", "NolvlCompleted", "PlimsyLevel"}));
        file.allowWrites();
        // An ordinary single write, not another batch, is enough to bring the waiting keys to
        // disk.
        Prefs::setInt("IsSoundOn", 0);
        json saved = c.reads;
        saved["IsSoundOn"] = 0;
        EXPECT_EQ(file.rows(), saved) << "the next write saves what was waiting, in the same transaction";
        EXPECT_TRUE(store->unsaved().empty());
    }
}

TEST(PrefsBatch, WithoutAStoreOrACommitNothingIsSavedAndTheLogSaysSo) {
    Engine engine;
    Log::setQuiet(true);
    Log::Capture log;
    {
        PrefsBatch batch;
        batch.setInt("PlimsyLevel", 2).commit();
        // Goes out of scope with its key still pending, which is what logs the dropped key. The
        // block must therefore end before the log is read.
        PrefsBatch forgotten;
        forgotten.setInt("HighScore", 10);
    }
    Log::setQuiet(false);
    // One line for each batch: the first was committed with no store to take it, the second was
    // never committed.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("no save store"));
    EXPECT_TRUE(log.contains("\"HighScore\" was dropped without commit()"));
}
