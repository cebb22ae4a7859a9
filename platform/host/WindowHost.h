#pragma once
// Runs the game in an SDL window: at first the largest 9:16 window the display holds (WindowFit) or the
// size asked for, resizable, the 1080 x 1920 canvas letterboxed at the window's output resolution
// (high-DPI screens included), with the game's icon.
//   - mouse and touch drive the primary pointer, in canvas pixels (y up); SDL's synthetic
//     touch-to-mouse events are dropped so a touch counts once; further fingers are pointers 1, 2, ...
//   - Escape (and a device back key) is Key::Escape; Alt+Enter toggles fullscreen; closing quits
//   - focus lost / regained and minimise / restore reach components as application focus / pause
//   - while minimised no frames run; on return the clock restarts, so the game does not jump ahead
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/host/WindowFit.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class FrameLog;
class SdlRenderer;

class WindowHost {
public:
    struct Options {
        int width = 0, height = 0;  // 0: fitted to the display
        bool fullscreen = false;
        bool vsync = true;
        std::string title = "Tidy Up";
    };
    // What the host calls around each frame (the automation driver takes its commands here).
    struct Hooks {
        std::function<void()> beforeFrame;
        std::function<void()> afterFrame;
        // Checked before every frame; the loop also ends when the game asks to quit.
        std::function<bool()> keepRunning;
    };

    WindowHost(Engine& engine, Options options);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Whether a window can be shown at all. Without a display SDL falls back to its offscreen driver,
    // whose window nobody sees: that counts as no display unless SDL_VIDEODRIVER asked for it.
    static bool displayPresent();
    // Opens the window and installs its renderer into the engine; false (with a log line) when there
    // is no display to open it on.
    bool open();
    // Runs frames in real time until the game quits, the window closes or keepRunning says no.
    // Returns the process's exit status.
    int run(const Hooks& hooks = {});
    // Takes the window's pending events; false once the window was closed.
    bool pumpEvents();
    // Translates one SDL event into input, application state or a window action.
    void handle(const SDL_Event& event);
    // Ends the wait for the next frame at once (from any thread): a driver command came in.
    static void wake();

    bool minimised() const { return minimised_; }
    bool fullscreen() const;
    void toggleFullscreen();
    // Each frame's time goes to the log (null: none).
    void setFrameLog(FrameLog* log) { frameLog_ = log; }
    SdlRenderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // Window coordinates (points) to canvas pixels (y up).
    Vec2 windowToCanvas(float x, float y) const;

private:
    void pointer(InputEvent::Type type, Vec2 canvas, int id);
    void setMinimised(bool minimised);
    void setIcon();
    void fitFrame();
    // Sleeps until the performance counter reaches `due`, taking events meanwhile; a closed window or
    // a wake() ends the sleep early.
    void sleepUntil(uint64_t due);

    Engine& engine_;
    Options options_;
    SDL_Window* window_ = nullptr;
    SdlRenderer* renderer_ = nullptr;
    FrameLog* frameLog_ = nullptr;
    bool minimised_ = false;
    bool closed_ = false;
    bool woken_ = false;
    bool restartClock_ = true;
    // A window fitted to the display waits this many frames for the window manager's frame size.
    static constexpr int kFitChecks = 120;
    int fitChecksLeft_ = 0;
    WindowFit::Area usable_;
    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;  // SDL finger id -> pointer id
};

}  // namespace engine
