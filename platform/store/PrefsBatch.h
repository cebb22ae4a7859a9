#pragma once
// Saved keys that belong together (a level completion's keys, a score with its high score, a cycle
// position with its completion), written as one transaction: after commit() returns, either all of
// them are in the save or, if the write failed, all of them are kept in memory and retried with the
// next write. A kill never leaves half of a batch on disk.
//
//   engine::PrefsBatch batch;
//   batch.setInt("LevelCount3", 1).setInt("PlimsyLevel", 4);
//   batch.commit();
//
// A key set twice keeps its last value. Values set on a batch are not seen by reads until commit().
#include <string_view>

#include "platform/store/StoredValue.h"

namespace engine {

class PrefsBatch {
public:
    PrefsBatch() = default;
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;
    // A batch dropped with values never committed is a bug in the caller: it says so in the log.
    ~PrefsBatch();

    PrefsBatch& setInt(std::string_view key, int value);
    PrefsBatch& setFloat(std::string_view key, float value);
    PrefsBatch& setString(std::string_view key, std::string_view value);

    // Writes every value set since the last commit to the running engine's store, in one transaction.
    void commit();

private:
    StoredValues values_;
};

}  // namespace engine
