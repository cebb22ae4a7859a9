// Feeds arbitrary bytes to the scene loader as a scene file, then copies whatever it built through
// the registry, as Templates::instantiate does with live nodes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/Templates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    engine::SceneData scene = engine::SceneLoader::loadText(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    for (auto& root : scene.roots) engine::Templates::clone(*root);
    return 0;
}
