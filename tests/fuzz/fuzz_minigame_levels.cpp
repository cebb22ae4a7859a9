// Feeds arbitrary bytes to the mini-games' loading of a level object, as goods sort
// (assets/resources/GoodSort/Levels/<n>.json) and the rotation levels
// (assets/resources/RotationLevel/<n>.json) load theirs: the template is read, and checked as each
// controller checks it before play, a turning level and the record player alike.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "levels/rotation/RotatorGameController.h"
#include "minigames/goodssort/GoodsSort.h"
#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    static const GoodsSort goodsSort;
    engine::SceneData level = engine::SceneLoader::loadText(
        std::string_view(reinterpret_cast<const char*>(data), size), "GoodSort/Levels/fuzz.json");
    for (auto& root : level.roots) {
        (void)goodsSort.levelProblem(*root);
        (void)RotatorGameController::levelProblem(*root, false);
        (void)RotatorGameController::levelProblem(*root, true);
    }
    return 0;
}
