#include "platform/host/WindowHost.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/FrameLog.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/WindowFit.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/SdlRenderer.h"

namespace engine {

namespace {

Key keyOf(const SDL_Keysym& k) {
    switch (k.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return Key::Other;
    }
}

// The event wake() pushes; registered with SDL when the first window opens.
std::atomic<Uint32> wakeEvent{0};

bool hasVideoDriver(const char* name) {
    for (int i = 0, n = SDL_GetNumVideoDrivers(); i < n; ++i)
        if (const char* d = SDL_GetVideoDriver(i); d && std::strcmp(d, name) == 0) return true;
    return false;
}

}  // namespace

WindowHost::WindowHost(Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {}

WindowHost::~WindowHost() {
    // The renderer belongs to the engine, which may outlive the host: the window stays (hidden) until
    // the process ends rather than pulling the renderer's window away from under it.
    if (window_) SDL_HideWindow(window_);
}

bool WindowHost::displayPresent() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // With neither an X nor a Wayland display named, only the console's own screen is left to try
    // (probing Wayland there just logs a complaint about the missing runtime folder).
    // Where SDL has no console driver (a browser), it is left to pick its own.
    const bool named = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!named && !(chosen && *chosen) && hasVideoDriver("KMSDRM")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !(chosen && *chosen)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return true;
}

bool WindowHost::open() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is not a finger
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("window: no display to open a window on: ") + SDL_GetError());
        return false;
    }
    if (!wakeEvent) {
        const Uint32 type = SDL_RegisterEvents(1);
        if (type != Uint32(-1)) wakeEvent = type;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    WindowFit::Area area{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), options_.width, options_.height};
    SDL_Rect usable{};
    const bool fit = options_.width <= 0 || options_.height <= 0;
    if (fit && SDL_GetDisplayUsableBounds(0, &usable) == 0) area = WindowFit::choose({usable.x, usable.y, usable.w, usable.h}, {});
    else if (fit) area.w = 540, area.h = 960;
    window_ = SDL_CreateWindow(options_.title.c_str(), area.x, area.y, std::max(1, area.w), std::max(1, area.h), flags);
    if (!window_) {
        Log::error(std::string("window: could not be opened: ") + SDL_GetError());
        return false;
    }
    if (fit && usable.w > 0 && !options_.fullscreen) {
        usable_ = {usable.x, usable.y, usable.w, usable.h};
        fitChecksLeft_ = kFitChecks;
        fitFrame();
    }
    SDL_SetWindowMinimumSize(window_, std::min(180, std::max(1, area.w)), std::min(320, std::max(1, area.h)));
    setIcon();
    renderer_ = SdlRenderer::install(engine_, SdlRenderer::createForWindow(window_, options_.vsync));
    return renderer_ != nullptr;
}

void WindowHost::fitFrame() {
    // The window manager tells the frame's size some time after the window shows (a few frames):
    // then the first window is fitted again, once, so that its title bar and bottom edge fit too.
    if (fitChecksLeft_ <= 0) return;
    WindowFit::Borders b;
    if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0 ||
        !(b.top || b.left || b.bottom || b.right)) {
        --fitChecksLeft_;
        return;
    }
    fitChecksLeft_ = 0;
    const WindowFit::Area a = WindowFit::choose(usable_, b);
    SDL_SetWindowSize(window_, a.w, a.h);
    SDL_SetWindowPosition(window_, a.x, a.y);
}

void WindowHost::setIcon() {
    // Shown by the window manager in the title bar and the task switcher; 128 pixels is plenty there.
    Sprite icon = Resources::sprite("UI/app_icon");
    if (!icon || icon->pixels().empty()) return;
    constexpr int kSide = 128;
    std::vector<uint8_t> pixels = icon->pixels();
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon->width, icon->height, 32, icon->width * 4,
                                                           SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ABGR8888);
    if (full && small && SDL_SoftStretchLinear(full, nullptr, small, nullptr) == 0) SDL_SetWindowIcon(window_, small);
    SDL_FreeSurface(small);
    SDL_FreeSurface(full);
}

bool WindowHost::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP));
}

void WindowHost::toggleFullscreen() {
    if (window_) SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 WindowHost::windowToCanvas(float x, float y) const {
    if (!window_ || !renderer_) return {x, y};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Window points to output pixels: they differ on high-DPI screens.
    float sx = ww > 0 ? float(renderer_->outputWidth()) / ww : 1, sy = wh > 0 ? float(renderer_->outputHeight()) / wh : 1;
    return renderer_->outputToCanvas({x * sx, y * sy});
}

void WindowHost::pointer(InputEvent::Type type, Vec2 canvas, int id) {
    InputEvent e{};
    e.type = type;
    e.position = canvas;
    e.pointerId = id;
    engine_.input().push(e);
}

void WindowHost::setMinimised(bool minimised) {
    if (minimised == minimised_) return;
    minimised_ = minimised;
    if (!minimised) restartClock_ = true;
    engine_.notifyApplicationPause(minimised);
}

void WindowHost::handle(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_QUIT:
            closed_ = true;
            engine_.requestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.notifyApplicationFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: engine_.notifyApplicationFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: setMinimised(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: setMinimised(false); break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // The window system lost what the window showed (it was covered): the frame is
                    // drawn and presented whole, as only changed parts are otherwise.
                    if (renderer_) renderer_->redrawWhole();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    closed_ = true;
                    engine_.requestQuit();
                    break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: setMinimised(true); break;
        case SDL_APP_DIDENTERFOREGROUND: setMinimised(false); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;  // touches come as fingers
            mouseDown_ = ev.type == SDL_MOUSEBUTTONDOWN;
            pointer(mouseDown_ ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                    windowToCanvas(float(ev.button.x), float(ev.button.y)), 0);
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer(InputEvent::Type::PointerMove, windowToCanvas(float(ev.motion.x), float(ev.motion.y)), 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            Vec2 at = windowToCanvas(ev.tfinger.x * ww, ev.tfinger.y * wh);
            auto it = fingers_.find(ev.tfinger.fingerId);
            if (ev.type == SDL_FINGERDOWN) {
                // The first finger down is the primary pointer; the others take the next free ids.
                int id = 0;
                while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == id; })) ++id;
                it = fingers_.emplace(ev.tfinger.fingerId, id).first;
                pointer(InputEvent::Type::PointerDown, at, id);
            } else if (it != fingers_.end()) {
                pointer(ev.type == SDL_FINGERUP ? InputEvent::Type::PointerUp : InputEvent::Type::PointerMove, at, it->second);
                if (ev.type == SDL_FINGERUP) fingers_.erase(it);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (ev.key.repeat) break;
            bool enter = ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER;
            if (enter && (ev.key.keysym.mod & KMOD_ALT)) {
                if (ev.type == SDL_KEYDOWN) toggleFullscreen();
                break;
            }
            InputEvent e{};
            e.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            e.key = keyOf(ev.key.keysym);
            engine_.input().push(e);
            break;
        }
        default:
            if (ev.type == wakeEvent && ev.type) woken_ = true;
            break;
        }
}

void WindowHost::wake() {
    SDL_Event ev{};
    ev.type = wakeEvent;
    if (ev.type) SDL_PushEvent(&ev);
}

void WindowHost::sleepUntil(uint64_t due) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // Input that comes in meanwhile is taken now (it goes to the next frame); a close or a driver
    // command (also one that came during the last frame) starts that frame at once.
    for (SDL_Event ev; !closed_ && !woken_;) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Whole milliseconds, rounded down: the frame starts at most a millisecond early.
        const int ms = now < due ? int((due - now) * 1000 / frequency) : 0;
        if (ms <= 0 || !SDL_WaitEventTimeout(nullptr, ms)) break;
        while (SDL_PollEvent(&ev)) handle(ev);
    }
    woken_ = false;
}

bool WindowHost::pumpEvents() {
    fitFrame();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) handle(ev);
    return !closed_;
}

int WindowHost::run(const Hooks& hooks) {
    if (!window_ && !open()) return 1;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    auto seconds = [frequency](Uint64 from, Uint64 to) { return double(to - from) / frequency; };
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_->sdl(), &info);
    // SDL's software renderer says it waits for vertical sync but presents at once: only an
    // accelerated renderer's vsync paces the loop, and only while its presents are seen to wait.
    bool paced = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
    int quickFrames = 0;
    // Frames keep to the display's rate (60 a second when it does not say).
    SDL_DisplayMode mode{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    const int rate = index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    const double period = 1.0 / rate;
    Uint64 last = SDL_GetPerformanceCounter(), due = last;
    FrameLoop::run([=, this]() mutable {
        if (!pumpEvents() || engine_.quitRequested() || (hooks.keepRunning && !hooks.keepRunning())) return false;
        if (minimised_) {
            // A game in the background sleeps (a browser stops calling a hidden page by itself).
            if (!FrameLoop::browserPaced) SDL_WaitEventTimeout(nullptr, 100);
            return true;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        if (restartClock_) {
            last = now - Uint64(period * frequency);
            due = now;
            restartClock_ = false;
        }
        float dt = float(seconds(last, now));
        last = now;
        if (hooks.beforeFrame) hooks.beforeFrame();
        // A driver's "quit" taken just now ends the loop before another frame is drawn.
        if (hooks.keepRunning && !hooks.keepRunning()) return false;
        const Uint64 start = SDL_GetPerformanceCounter();
        engine_.frame(dt);  // clamped to Time::maxDeltaTime
        const Uint64 end = SDL_GetPerformanceCounter();
        if (frameLog_) frameLog_->record(engine_.time().frameCount, seconds(start, end) * 1000, engine_.scenes().activeName());
        if (hooks.afterFrame) hooks.afterFrame();
        // A game that is done leaves at once rather than sleeping out the frame first.
        if (engine_.quitRequested() || (hooks.keepRunning && !hooks.keepRunning())) return false;
        if (FrameLoop::browserPaced) return true;
        if (paced) {
            // A driver that claims vsync but returns at once (some virtual displays) stops counting.
            quickFrames = seconds(start, end) < period / 4 ? quickFrames + 1 : 0;
            if (quickFrames >= 30) paced = false;
            return true;
        }
        // Sleep until the display's next frame is due instead of spinning; a frame that ran late
        // starts the count again rather than rushing to catch up.
        due += Uint64(period * frequency);
        const Uint64 after = SDL_GetPerformanceCounter();
        if (after >= due) {
            due = after;
            return true;
        }
        sleepUntil(due);
        return true;
    });
    return 0;
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// The phone's back gesture or the browser's back button (the page's script turns either into this
// call) is the device's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void tidy_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.key.keysym.sym = SDLK_AC_BACK;
        ev.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&ev);
    }
}

// A GPU's WebGL context the browser took away and gave back (the page's script calls this): every
// texture is made again, as after a lost render device.
extern "C" EMSCRIPTEN_KEEPALIVE void tidy_render_lost() {
    SDL_Event ev{};
    ev.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&ev);
}
#endif
