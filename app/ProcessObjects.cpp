#include "app/ProcessObjects.h"

#include <string>

#include "app/GlobalValues.h"
#include "app/Toast.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Templates.h"
#include "platform/services/AnalyticsService.h"

namespace {

void keep(const char* templatePath) {
    engine::Node* copy = engine::Templates::instantiate(templatePath, nullptr);
    if (!copy) {
        engine::Log::error(std::string("ProcessObjects: cannot make ") + templatePath);
        return;
    }
    engine::scenes().keepAcrossLoads(*copy);
}

}  // namespace

void ProcessObjects::ensure() {
    if (GlobalValues::isTemplatesActice) return;
    // Set first: the objects made below run their own awake() and may ask again.
    GlobalValues::isTemplatesActice = true;
    keep("Templates/TransCanvas");
    if (auto* analytics = engine::Engine::get().find<engine::AnalyticsService>()) analytics->initialise();
    keep("Templates/Ads");
    keep("Templates/Sound");
    keep("Templates/LevelCatalogue");
    keep("Templates/SaveNotice");
    // A scene that cannot be built (a mini-game still to come) leaves the player where they are:
    // say so on screen, not only in the log.
    engine::scenes().setLoadFailedHandler(
        [](const std::string& scene) { Toast::Show(scene + " is coming soon!", 2); });
}
