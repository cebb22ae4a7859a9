#pragma once
// Where the game's frames are run from. On the desktop the loop blocks: it calls the frame until the
// frame says stop. In a browser page nothing may block, so the page calls the frame once per
// display frame it draws (requestAnimationFrame) and does its own work between frames.
#include <functional>

namespace engine {

class FrameLoop {
public:
    // True where the browser times the frames: a frame must not sleep to wait for the display.
    static const bool browserPaced;

    // Calls `frame` until it returns false. On the desktop it then returns; in a browser it hands
    // the frame to the page and does not return (the caller's locals stay alive for the frames).
    static void run(std::function<bool()> frame);
};

}  // namespace engine
