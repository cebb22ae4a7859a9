/*
 * Feeds hand-made SDL events to a real WindowHost and checks what the engine, its components and
 * the renderer make of them. Events go straight to the host's handler, and input becomes visible
 * to the game on the next engine step, whereas pause, focus and quit take effect at once. Window
 * positions count from the top left and canvas positions from the bottom left of a 1080 x 1920
 * area, so the expected points have y flipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/host/WindowHost.h"
#include "platform/sdl/SdlRenderer.h"

using namespace engine;

namespace {

// Keeps pause and focus calls in one list, so their order relative to each other can be checked
// too.
struct Listener : Component {
    ENGINE_COMPONENT(Listener)
public:
    std::vector<std::string> heard;
    void onApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

// A window on SDL's dummy video driver: real event handling without a display.
struct WindowHostTest : ::testing::Test {
    Engine engine;
    std::unique_ptr<WindowHost> host;

    // The hint has to be set before SDL's video starts. At the fixture's 540 x 960 the window is
    // exactly half the canvas, so distances double and there are no bars.
    void open(int w, int h) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        host = std::make_unique<WindowHost>(engine, WindowHost::Options{w, h, false, false, "test"});
        ASSERT_TRUE(host->open());
    }
    void SetUp() override { open(540, 960); }

    void send(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        host->handle(e);
    }
    // The which field marks the device; SDL_TOUCH_MOUSEID there makes it a mouse event that SDL
    // derived from a touch.
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion = {type, 0, 0, which, 0, x, y, 0, 0};
        } else {
            e.button = {type, 0, 0, which, SDL_BUTTON_LEFT, Uint8(type == SDL_MOUSEBUTTONDOWN), 1, 0, x, y};
        }
        send(e);
    }
    // Finger positions are fractions of the window, not pixels. The touch id plays the part that
    // which does for the mouse.
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        send(e);
    }
    void key(SDL_Keycode sym, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        send(e);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.type = SDL_WINDOWEVENT;
        e.window.event = event;
        send(e);
    }
    // Steps one frame and returns a copy of its events, so the result survives further steps.
    std::vector<InputEvent> frameEvents() {
        engine.step();
        return {engine.input().frameEvents().begin(), engine.input().frameEvents().end()};
    }
};

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

}  // namespace

TEST_F(WindowHostTest, MouseDrivesThePrimaryPointerInCanvasPixels) {
    // (270, 480) doubles to (540, 960), and the flipped y is 1920 - 960 = 960.
    mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    engine.step();
    EXPECT_TRUE(engine.input().pointerWentDown());
    expectNear(engine.input().pointerPosition(), {540, 960});
    mouse(SDL_MOUSEMOTION, 0, 0);
    mouse(SDL_MOUSEBUTTONUP, 0, 0);
    engine.step();
    EXPECT_TRUE(engine.input().pointerWentUp());
    expectNear(engine.input().pointerPosition(), {0, 1920});  // the window's top left is the canvas's top left
}

TEST_F(WindowHostTest, ATouchCountsOnceAndFurtherFingersArePointersOfTheirOwn) {
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
    finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f);
    finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);  // SDL's copy of a mouse press
    // Without multi-touch enabled, this test could not count on a pointer for the second finger.
    engine.input().multiTouchEnabled = true;
    auto events = frameEvents();  // one press a frame
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].pointerId, 0);
    // Half the width is 540; a quarter of the way down is 1920 - 480 = 1440.
    expectNear(events[0].position, {540, 1440});
    events = frameEvents();
    ASSERT_EQ(events.size(), 1u);
    // Finger 9 was sent in the same batch but arrives a frame later, as pointer 1. The two copies
    // made by SDL produce no events.
    EXPECT_EQ(events[0].pointerId, 1);

    finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    // Finger 9 is still down as pointer 1, yet the new finger gets 0, since finger 7 has given
    // that id up.
    finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f);  // the primary id is free again
    events = frameEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerUp);
    events = frameEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].pointerId, 0);
}

TEST_F(WindowHostTest, EscapeIsTheBackKeyAndAltEnterIsNotAKeyForTheGame) {
    key(SDLK_ESCAPE);
    engine.step();
    EXPECT_TRUE(engine.input().keyDown(Key::Escape));
    key(SDLK_RETURN, KMOD_LALT);
    // The earlier step used up Escape, so anything found here would have come from Alt+Enter.
    EXPECT_TRUE(frameEvents().empty());
}

TEST_F(WindowHostTest, FocusAndMinimiseReachComponentsAndClosingQuits) {
    auto* listener = engine.scenes().sceneRoot().addChild("L")->add<Listener>();
    // One frame runs first, so the listener is live before the window events arrive.
    engine.step();
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(host->minimised());
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED);  // told once
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(host->minimised());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    EXPECT_FALSE(engine.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Closing only raises a flag; the engine is not torn down here.
    send(quit);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(WindowHostTest, AnExposedWindowIsDrawnAndPresentedWhole) {
    SdlRenderer* renderer = host->renderer();
    DrawList list;
    Vec2 c[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    list.quad(nullptr, c, Color{1, 0, 0});
    renderer->draw(list, Color::black());
    renderer->present();
    // Drawing the same list again must cost nothing. This is the baseline that shows the later
    // full redraw comes from the exposed event.
    renderer->draw(list, Color::black());
    EXPECT_EQ(renderer->stats().areasDrawn, 0) << "nothing changed";
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    send(e);
    renderer->draw(list, Color::black());
    EXPECT_TRUE(renderer->stats().whole);
}

TEST(WindowHostLetterboxTest, AWideWindowShowsTheCanvasCentredBetweenBars) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Engine engine;
    // Twice as wide as needed: at a scale of 0.5 the canvas takes 540 of the 1080 pixels, leaving
    // bars of 270 on each side. Window x 270 is therefore canvas 0, and 810 is canvas 1080.
    WindowHost host(engine, {1080, 960, false, false, "test"});
    ASSERT_TRUE(host.open());
    expectNear(host.windowToCanvas(270, 0), {0, 1920});
    expectNear(host.windowToCanvas(810, 960), {1080, 0});
    // The engine must hand out the renderer's own capture object, so the addresses are compared.
    EXPECT_EQ(engine.find<ScreenCapture>(), &host.renderer()->capture());
}
