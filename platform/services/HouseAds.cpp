/*
 * Joins the countdown, its view and the ads facade: present() opens both, processInput() advances
 * them each frame, and pressClose() ends them and reports the outcome.
 */
#include "platform/services/HouseAds.h"

#include "platform/core/Engine.h"
#include "platform/services/AppInfo.h"

namespace engine {

HouseAds::HouseAds(Engine& engine) : AdsService(engine), engine_(engine) {}

void HouseAds::present(AdKind kind) {
    ad_.open(kind);
    const AppInfo* app = engine_.find<AppInfo>();
    AppSettings settings = app ? app->settings() : AppSettings{};
    view_.open(engine_, {settings.productName, settings.promotion}, [this] { pressClose(); });
    view_.refresh(ad_);
}

void HouseAds::pressClose() {
    // A repeated press is ignored, so finish() runs once per ad.
    if (!ad_.showing()) return;
    view_.close(engine_);
    finish(ad_.close());
}

void HouseAds::processInput(Engine& engine) {
    if (!ad_.showing()) return;
    ad_.advance(engine.time().unscaledDeltaTime);
    view_.refresh(ad_);
}

}  // namespace engine
