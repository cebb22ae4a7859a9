#include "platform/host/Bootstrap.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <random>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/SceneLibrary.h"
#include "platform/host/Screen.h"
#include "platform/physics/Physics2D.h"
#include "platform/services/CallbackQueue.h"
#include "platform/services/AppInfo.h"
#include "platform/services/PlatformServices.h"
#include "platform/store/KeyValueStore.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystems.h"

namespace engine {

std::unique_ptr<Engine> Bootstrap::build(const LaunchOptions& options) {
    auto engine = std::make_unique<Engine>();
    engine->time().fixedDeltaTime = options.fixedDt;
    Random::seed(options.seed ? *options.seed : std::random_device{}());

    // Subsystems run each stage in the order they are added here.
    // The event system takes the frame's input first; service callbacks run right after it.
    addUiSystems(*engine);
    engine->emplace<CallbackQueue>(*engine);
    // Fixed steps with contact callbacks, then tweens after delayed calls and routines.
    engine->emplace<Physics2D>();
    engine->emplace<TweenManager>();
    engine->emplace<Audio>(makeAudioBackend(options.headless));

    // Headless runs record ads, shares and links instead of showing or opening them.
    PlatformServices::install(*engine, {options.dataDir, "", options.headless, options.ads});
    // The save store lives in the data folder the services settled on (--data-dir or the user's).
    engine->emplace<KeyValueStore>(engine->find<AppInfo>()->persistentDataPath());

    // --safe-area is given from the top left, as the driver counts; the game's anchors count from the bottom left.
    Rect safe = options.safeArea.value_or(Rect{0, 0, Screen::kWidth, Screen::kHeight});
    engine->emplace<Screen>(Rect{safe.x, Screen::kHeight - (safe.y + safe.h), safe.w, safe.h});

    // Scenes come from assets/scenes/<Name>.json (or scenes registered in code).
    engine->emplace<SceneLibrary>()->install(engine->scenes());
    // Headless, frames are drawn off screen when a screenshot asks; a window host installs its own renderer.
    if (options.headless) SdlRenderer::install(*engine, SdlRenderer::createHeadless());
    return engine;
}

bool Bootstrap::startScene(Engine& engine, const std::string& name) {
    engine.scenes().load(name);
    if (!engine.scenes().applyPending()) return false;
    for (auto* s : engine.subsystems()) s->sceneLoaded(engine);
    return true;
}

int Bootstrap::leave(Engine& engine, int status) {
#ifdef TIDY_FULL_TEARDOWN
    (void)engine;
    return status;
#else
    // Taking it all apart took longer than the rest of the exit (freeing every picture and node,
    // closing fonts and the window); nothing of it reaches the disk but the store.
    if (auto* store = engine.find<KeyValueStore>()) store->close();
    // Only the output streams: flushing every stream would wait on the driver's thread blocked
    // reading standard input.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
#endif
}

}  // namespace engine
