// Feeds arbitrary bytes to the level scene's loading of a level object (assets/resources/Plimsy/<id>.json):
// the template is read, its tree copied as instantiating does, and checked as the level controller
// checks it before play.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "levels/LevelCheck.h"
#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/Templates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    engine::SceneData level = engine::SceneLoader::loadText(
        std::string_view(reinterpret_cast<const char*>(data), size), "Plimsy/fuzz.json");
    for (auto& root : level.roots) {
        auto copy = engine::Templates::clone(*root);
        (void)LevelFault(copy ? *copy : *root);
    }
    return 0;
}
