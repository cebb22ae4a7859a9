/*
 * Looks up the ads facade once, in awake(), and treats it as optional: without one, the component
 * still works and only logs.
 */
#include "app/Ad.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AdsService.h"

void Ad::awake() {
    // The callback captures nothing, so a late completion does not touch this component.
    if (auto* ads = engine::Engine::get().find<engine::AdsService>())
        ads->initialise([] { engine::Log::info("Ads initialised."); });
    else
        engine::Log::warning("Ad: no ads facade");
    engine::Log::info("Enabling data collection.");
}

void Ad::onApplicationPause(bool paused) {
    engine::Log::info(std::string("App State is ") + (paused ? "Background" : "Foreground"));
}

ENGINE_REGISTER_COMPONENT(Ad)
