#include "platform/host/Bootstrap.h"

#include <random>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/SceneLibrary.h"

namespace engine {

std::unique_ptr<Engine> Bootstrap::build(const LaunchOptions& options) {
    auto engine = std::make_unique<Engine>();
    engine->time().fixedDeltaTime = options.fixedDt;
    Random::seed(options.seed ? *options.seed : std::random_device{}());

    // Scenes come from assets/scenes/<Name>.json (or scenes registered in code).
    engine->emplace<SceneLibrary>()->install(engine->scenes());
    return engine;
}

bool Bootstrap::startScene(Engine& engine, const std::string& name) {
    engine.scenes().load(name);
    if (!engine.scenes().applyPending()) return false;
    for (auto* s : engine.subsystems()) s->sceneLoaded(engine);
    return true;
}

}  // namespace engine
