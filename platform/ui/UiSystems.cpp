/*
 * Adds each system only if the engine has none of that type, so a repeated call adds nothing and
 * an existing one stays.
 */
#include "platform/ui/UiSystems.h"

#include "platform/core/Engine.h"
#include <memory>

#include "platform/input/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutSystem.h"

namespace engine {

void addUiSystems(Engine& engine) {
    if (!engine.find<EventSystem>()) engine.emplace<EventSystem>()->setUiRaycaster(std::make_unique<GraphicRaycaster>());
    if (!engine.find<LayoutSystem>()) engine.emplace<LayoutSystem>();
}

}  // namespace engine
