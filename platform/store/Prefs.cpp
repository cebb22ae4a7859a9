/*
 * Forwards typed reads and writes to the save store of the current engine, which is looked up
 * again on every call, so no store pointer is kept here. The single-value setters build a
 * one-entry map and go through the same write() as a batch. Ranged reads do the plain read first,
 * then hand the raw and the corrected value to clampSaved. Two file-level variables remember what
 * the log has already said.
 */
#include "platform/store/Prefs.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace engine {

namespace {

// Said once for each stretch of writes without a store, not once per write.
bool gWarnedNoStore = false;

KeyValueStore* storeForWrite(std::string_view key) {
    KeyValueStore* store = Prefs::store();
    if (!store && !gWarnedNoStore)
        Log::error("prefs: no save store in the engine; \"" + std::string(key) + "\" and later writes are not saved");
    // Updated on every call, so a write that finds a store rearms the message.
    gWarnedNoStore = !store;
    return store;
}

// Keys whose saved value was out of range, said once each.
std::set<std::string, std::less<>> gClampedKeys;

template <class T>
T clampSaved(std::string_view key, T value, T clamped) {
    // A NaN differs from any corrected value, so it is reported too.
    if (clamped != value && gClampedKeys.insert(std::string(key)).second) {
        std::ostringstream said;
        said << "prefs: saved \"" << key << "\" is " << value << ", out of range; reading it as " << clamped;
        Log::warning(said.str());
    }
    return clamped;
}

}  // namespace

bool Prefs::savingFails() {
    const KeyValueStore* s = store();
    return s && s->holdsUnsaved();
}

KeyValueStore* Prefs::store() {
    Engine* engine = Engine::current();
    return engine ? engine->find<KeyValueStore>() : nullptr;
}

int Prefs::getInt(std::string_view key, int defaultValue) {
    KeyValueStore* s = store();
    return s ? s->getInt(key, defaultValue) : defaultValue;
}

float Prefs::getFloat(std::string_view key, float defaultValue) {
    KeyValueStore* s = store();
    return s ? s->getFloat(key, defaultValue) : defaultValue;
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) {
    KeyValueStore* s = store();
    return s ? s->getString(key, defaultValue) : std::string(defaultValue);
}

// The default is clamped as well; low must not exceed high, as std::clamp requires.
int Prefs::getInt(std::string_view key, int defaultValue, int low, int high) {
    int value = getInt(key, defaultValue);
    return clampSaved(key, value, std::clamp(value, low, high));
}

float Prefs::getFloat(std::string_view key, float defaultValue, float low, float high) {
    float value = getFloat(key, defaultValue);
    // std::clamp would return NaN unchanged, hence the test first. With range 0 to 1 and default
    // 0.5, 3 reads as 1 and infinity as 0.5.
    return clampSaved(key, value, std::isfinite(value) ? std::clamp(value, low, high) : defaultValue);
}

void Prefs::setInt(std::string_view key, int value) { write({{std::string(key), value}}); }

void Prefs::setFloat(std::string_view key, float value) { write({{std::string(key), value}}); }

void Prefs::setString(std::string_view key, std::string_view value) { write({{std::string(key), std::string(value)}}); }

void Prefs::write(const StoredValues& values) {
    // Also keeps begin() below valid.
    if (values.empty()) return;
    if (KeyValueStore* s = storeForWrite(values.begin()->first)) s->write(values);
}

}  // namespace engine
