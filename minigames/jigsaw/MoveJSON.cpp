/*
 * Works out where a layout file ships and where its working copy lives, and copies the first to
 * the second. awake calls moveJSONData, which hands over to copyAgain only when no copy exists;
 * calling copyAgain directly replaces the copy.
 */
#include "minigames/jigsaw/MoveJSON.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/services/AppInfo.h"

using namespace engine;

namespace {

const AppInfo* app() { return Engine::get().find<AppInfo>(); }

}  // namespace

// Empty when no AppInfo is found; moveJSONData and copyAgain take that as a reason to do nothing.
std::string MoveJSON::persistentPath(const std::string& database) {
    return app() ? Files::join(app()->persistentDataPath(), database) : std::string();
}

std::string MoveJSON::shippedPath(const std::string& database) {
    return app() ? Files::join(app()->streamingAssetsPath(), database) : std::string();
}

void MoveJSON::moveJSONData(const std::string& database) {
    const std::string destination = persistentPath(database);
    if (destination.empty() || Files::exists(destination)) return;
    copyAgain(database);
}

bool MoveJSON::copyAgain(const std::string& database) {
    const std::string source = shippedPath(database), destination = persistentPath(database);
    if (source.empty() || destination.empty()) return false;
    if (!Files::exists(source)) {
        Log::warning("MoveJSON: the game ships no " + database + " (" + source + ")");
        return false;
    }
    return Files::copy(source, destination);
}

void MoveJSON::describe(TypeBuilder<MoveJSON>& t) { t.field("database", &MoveJSON::database); }

ENGINE_REGISTER_COMPONENT(MoveJSON)
