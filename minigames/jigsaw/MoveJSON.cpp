/*
 * Copies a shipped file into the persistent data folder. moveJSONData does so only when no copy
 * exists, while copyAgain replaces what is there; both get the target from persistentPath.
 */
#include "minigames/jigsaw/MoveJSON.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/resources/Assets.h"
#include "platform/services/AppInfo.h"

using namespace engine;

namespace {

const AppInfo* app() { return Engine::get().find<AppInfo>(); }

}  // namespace

std::string MoveJSON::persistentPath(const std::string& database) {
    // An empty path means there is no AppInfo service, and both copy methods then do nothing.
    return app() ? Files::join(app()->persistentDataPath(), database) : std::string();
}

void MoveJSON::moveJSONData(const std::string& database) {
    const std::string destination = persistentPath(database);
    if (destination.empty() || Files::exists(destination)) return;
    copyAgain(database);
}

bool MoveJSON::copyAgain(const std::string& database) {
    const std::string destination = persistentPath(database);
    if (destination.empty()) return false;
    // Read before anything is written, so a missing shipped file leaves the existing copy alone.
    auto shipped = Assets::readBytes(database);
    if (!shipped) {
        Log::warning("MoveJSON: the game ships no readable " + database);
        return false;
    }
    return Files::writeBytes(destination, *shipped);
}

void MoveJSON::describe(TypeBuilder<MoveJSON>& t) { t.field("database", &MoveJSON::database); }

ENGINE_REGISTER_COMPONENT(MoveJSON)
