#include "platform/ui/UiSystems.h"

#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"

namespace engine {

void addUiSystems(Engine& engine) {
    if (!engine.find<EventSystem>()) engine.emplace<EventSystem>();
}

}  // namespace engine
