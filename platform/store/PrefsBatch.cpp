/*
 * Collects values in a map sorted by key and hands them to Prefs::write in one call; the
 * destructor logs whatever commit() has not taken.
 */
#include "platform/store/PrefsBatch.h"

#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"

namespace engine {

PrefsBatch::~PrefsBatch() {
    if (!values_.empty())
        Log::error("prefs: a batch starting with \"" + values_.begin()->first + "\" was dropped without commit(); it is not saved");
}

PrefsBatch& PrefsBatch::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    return *this;
}

PrefsBatch& PrefsBatch::setFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    return *this;
}

PrefsBatch& PrefsBatch::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    return *this;
}

void PrefsBatch::commit() {
    if (values_.empty()) return;
    Prefs::write(values_);
    // Cleared whether or not a store took the values, so the batch can be reused and the
    // destructor stays quiet.
    values_.clear();
}

}  // namespace engine
