#pragma once
// Analytics for tests and headless runs: the events are only kept (see AnalyticsService::events).
#include "platform/services/AnalyticsService.h"

namespace engine {

class RecordingAnalytics : public AnalyticsService {
protected:
    void deliver(const nlohmann::json&) override {}
};

}  // namespace engine
