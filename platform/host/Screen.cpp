/*
 * Finds the current engine's Screen on every call, so a changed area shows at once.
 */
#include "platform/host/Screen.h"

#include "platform/core/Engine.h"

namespace engine {

Rect Screen::safeArea() {
    Engine* engine = Engine::current();
    const Screen* screen = engine ? engine->find<Screen>() : nullptr;
    return screen ? screen->area() : Rect{0, 0, kWidth, kHeight};
}

}  // namespace engine
