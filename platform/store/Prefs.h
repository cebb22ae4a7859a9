#pragma once
// What game code uses to reach the saved state: Prefs::getInt("PlimsyLevel", 0), Prefs::setInt(...).
// Calls go to the KeyValueStore the running engine holds (the host adds one:
// engine.add(std::make_unique<KeyValueStore>(dataFolder))). With no store there, reads give their
// default and writes are dropped with one log line, so a test or tool without a data folder still runs.
// Keys that belong together are written with a PrefsBatch (platform/store/PrefsBatch.h).
#include <string>
#include <string_view>

#include "platform/store/StoredValue.h"

namespace engine {

class KeyValueStore;

class Prefs {
public:
    static int getInt(std::string_view key, int defaultValue);
    static float getFloat(std::string_view key, float defaultValue);
    static std::string getString(std::string_view key, std::string_view defaultValue);
    // A saved number the game counts or computes with: a value outside [low, high] (an edited or
    // damaged save) reads as the nearest end of the range, and a float that is not finite as the
    // default; each key says so once in the log.
    static int getInt(std::string_view key, int defaultValue, int low, int high);
    static float getFloat(std::string_view key, float defaultValue, float low, float high);

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    // Every value in one transaction (what PrefsBatch::commit() does).
    static void write(const StoredValues& values);

    // Some progress could not be saved and is held only in memory (a full disk, a read-only save).
    static bool savingFails();

    // The running engine's store, or null.
    static KeyValueStore* store();
};

}  // namespace engine
