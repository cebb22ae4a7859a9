#pragma once
// What game code uses to reach the saved state: Prefs::getInt("PlimsyLevel", 0), Prefs::setInt(...).
// Calls go to the KeyValueStore the running engine holds (the host adds one:
// engine.add(std::make_unique<KeyValueStore>(dataFolder))). With no store there, reads give their
// default and writes are dropped with one log line, so a test or tool without a data folder still runs.
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore;

class Prefs {
public:
    static int getInt(std::string_view key, int defaultValue);
    static float getFloat(std::string_view key, float defaultValue);
    static std::string getString(std::string_view key, std::string_view defaultValue);

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);

    // The running engine's store, or null.
    static KeyValueStore* store();
};

}  // namespace engine
