#include "platform/store/Prefs.h"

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
    gWarnedNoStore = !store;
    return store;
}

}  // namespace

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

void Prefs::setInt(std::string_view key, int value) {
    if (KeyValueStore* s = storeForWrite(key)) s->setInt(key, value);
}

void Prefs::setFloat(std::string_view key, float value) {
    if (KeyValueStore* s = storeForWrite(key)) s->setFloat(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    if (KeyValueStore* s = storeForWrite(key)) s->setString(key, value);
}

}  // namespace engine
