#include "platform/host/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <utility>

namespace engine {

#ifdef __EMSCRIPTEN__

const bool FrameLoop::browserPaced = true;

namespace {
std::function<bool()>& pageFrame() {
    static std::function<bool()> frame;
    return frame;
}
}  // namespace

void FrameLoop::run(std::function<bool()> frame) {
    pageFrame() = std::move(frame);
    // Zero frames a second: one call per animation frame of the page. Simulating an endless loop
    // leaves this call without returning, so what the caller keeps on its stack lives on.
    emscripten_set_main_loop([] {
        if (!pageFrame()()) {
            emscripten_cancel_main_loop();
            // The page shows that the game has closed (see the page's script).
            EM_ASM({ if (Module.onGameClosed) Module.onGameClosed(); });
        }
    }, 0, 1);
}

#else

const bool FrameLoop::browserPaced = false;

void FrameLoop::run(std::function<bool()> frame) {
    while (frame()) {}
}

#endif

}  // namespace engine
