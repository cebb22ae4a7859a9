#include "platform/ui/UiSystems.h"

#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/LayoutSystem.h"

namespace engine {

void addUiSystems(Engine& engine) {
    if (!engine.find<EventSystem>()) engine.emplace<EventSystem>();
    if (!engine.find<LayoutSystem>()) engine.emplace<LayoutSystem>();
}

}  // namespace engine
