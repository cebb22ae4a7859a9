// Draws the finished picture of a tidy level as the player leaves it solved: opens the level scene on
// the level of that model id, plays it to its end by its own rules (LevelSolver: every item dragged
// onto its place, sorted, thrown, packed, laid out in rows, pushed off, wiped, turned), and writes the
// level's "Frame" rectangle as the screen then shows it. A level with a closing animation is taken
// solved, before its cover closes over it. The build runs it for every level object into
// resources/Level Images/<model id>.pix.
//   render_level <model id> <out.pix>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/GlobalValues.h"
#include "app/ModelsTrackingList.h"
#include "app/ProcessObjects.h"
#include "app/TransitionEffect.h"
#include "levels/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/Bootstrap.h"
#include "platform/resources/BakedPicture.h"
#include "tools/levels/LevelPicture.h"
#include "tools/levels/LevelSolver.h"

using namespace engine;

namespace {

// The level index that plays `modelId`, or -1.
int indexOf(int modelId) {
    ModelsTrackingList* catalogue = ModelsTrackingList::instance;
    for (int i = 0; catalogue && i < catalogue->levelCount(); ++i)
        if (catalogue->modelId(i) == modelId) return i;
    return -1;
}

int render(Engine& engine, int modelId, const std::string& out) {
    ProcessObjects::ensure();
    const int index = indexOf(modelId);
    if (index < 0) {
        Log::error("render_level: model id " + std::to_string(modelId) + " is not in the level catalogue");
        return 1;
    }
    GlobalValues::isLevelSelected = true;
    GlobalValues::CurLevelSelected = index;
    if (!Bootstrap::startScene(engine, "Plimsy")) return 1;
    engine.step(180);  // the curtain lifts, the level slides in and pops in
    GameController* level = GameController::current();
    if (!level || !level->CurrentLevel || !level->modelInfo) {
        Log::error("render_level: Plimsy/" + std::to_string(modelId) + " did not load");
        return 1;
    }
    level->modelInfo->isLvlAnim = false;  // the picture shows the solved level, not its cover
    LevelSolver solver(engine, *level);
    for (const std::string& problem : solver.solve()) Log::error("render_level: " + problem);
    if (level->islvlPlaying) {
        Log::error("render_level: Plimsy/" + std::to_string(modelId) + " is not solved by its own rules");
        return 1;
    }
    // The result panel is not part of the picture.
    if (TransitionEffect::instance) TransitionEffect::instance->node().setActive(false);
    Sprite picture = LevelPicture::take(engine, *level->CurrentLevel);
    if (!picture) {
        Log::error("render_level: Plimsy/" + std::to_string(modelId) + " has no Frame");
        return 1;
    }
    std::filesystem::create_directories(std::filesystem::path(out).parent_path());
    return BakedPicture::write(out, picture->width, picture->height, picture->pixels().data()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: render_level <model id> <out.pix>\n";
        return 2;
    }
    const std::string id = argv[1], out = argv[2];
    auto dataDir = std::filesystem::temp_directory_path() / ("tidy-render-" + id);
    LaunchOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 1;
    auto engine = Bootstrap::build(options);
    int status = render(*engine, std::stoi(id), out);
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    return status;
}
