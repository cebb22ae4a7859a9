#pragma once
// The game's analytics events. Design event texts start with the product name and the version:
// "Tidy Up:1.0.0" + tail, e.g. tail ":GameSceneLoaded:Plimsy".
#include <string>

#include "platform/services/AnalyticsService.h"

namespace Analytics {

std::string designText(const std::string& tail);
void design(const std::string& tail);
void progression(engine::ProgressionStatus status, const std::string& levelName, int score);

}  // namespace Analytics
