#pragma once
// Puts every platform service into the engine, each findable by its interface
// (engine.find<AdsService>(), find<AnalyticsService>(), find<ShareService>(), find<ReviewService>(),
// find<PackageQuery>(), find<UrlOpener>(), find<AppInfo>()), and reports what they were asked.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/AdsService.h"

namespace engine {

class Engine;

struct ServiceOptions {
    std::string dataFolder;    // --data-dir; empty: AppInfo::defaultDataFolder
    std::string settingsFile;  // empty: the game's own settings.json
    // Tests and headless runs: ads end at once, shares and links never leave the process.
    // Otherwise: the house ad, the pictures-folder share, SDL_OpenURL, the desktop review.
    bool recording = false;
    AdAvailability ads;        // --ads
};

class PlatformServices {
public:
    static void install(Engine& engine, const ServiceOptions& options);

    // The driver's `services` answer: {"ads":[...],"share":[...],"review":[...],"urls":[...],
    // "packages":[...],"app":[...]}, each the journal of that service (empty when it is missing).
    static nlohmann::json journal(const Engine& engine);
};

}  // namespace engine
