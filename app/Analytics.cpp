/*
 * Sends design and progression events to the analytics service, looked up afresh on every call;
 * with no service the event is dropped without a log line.
 */
#include "app/Analytics.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AppInfo.h"

namespace Analytics {

std::string designText(const std::string& tail) {
    const engine::AppInfo* app = engine::Engine::get().find<engine::AppInfo>();
    // Without application info the tail goes out alone, lacking the product and version prefix.
    return app ? app->productName() + ":" + app->version() + tail : tail;
}

void design(const std::string& tail) {
    if (auto* a = engine::Engine::get().find<engine::AnalyticsService>()) a->design(designText(tail));
}

void progression(engine::ProgressionStatus status, const std::string& levelName, int score) {
    if (auto* a = engine::Engine::get().find<engine::AnalyticsService>()) a->progression(status, levelName, score);
}

}  // namespace Analytics
