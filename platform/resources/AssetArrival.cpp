/*
 * Holds back scenes other than Home in a browser page until its flag is set, and remembers once it
 * was.
 */
#include "platform/resources/AssetArrival.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

bool AssetArrival::sceneReady(std::string_view scene) {
#ifdef __EMSCRIPTEN__
    static bool arrived = false;
    if (!arrived) arrived = EM_ASM_INT({ return Module.tidyAssetsArrived ? 1 : 0; }) != 0;
    return arrived || scene == "Home";
#else
    (void)scene;
    return true;
#endif
}

}  // namespace engine
