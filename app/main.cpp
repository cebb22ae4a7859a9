// The game's entry point: read the launch options, build the engine, open the first scene and run
// the headless or windowed host, with or without the automation driver.
#include <iostream>
#include <string>
#include <vector>
#ifdef __GLIBC__  // (known once a standard header is in)
#include <malloc.h>
#endif

#include "platform/driver/Driver.h"
#include "platform/driver/DriverLink.h"
#include "platform/host/Bootstrap.h"
#include "platform/host/FrameLog.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/LaunchOptions.h"
#include "platform/host/WindowHost.h"
#include "platform/resources/Assets.h"
#include "platform/resources/DesktopAssets.h"
#include "platform/services/AppSettings.h"

int main(int argc, char** argv) {
    using namespace engine;
    // Decoded pictures (a full-screen one is 8 MB) come and go as scenes change. Fixed thresholds keep
    // every block of 2 MB or more in its own mapping, handed back when freed; glibc's moving threshold
    // otherwise rises after the first such free and keeps them in the heap (window peak 121-125 MB
    // against 102-112 over the play-through). Below 2 MB the heap keeps up to 4 MB free for reuse:
    // the scratch picture SDL scales a growing button into each frame (1.2 MB) then costs no fresh
    // pages (idle home: 82,000 page faults in 5 s with a 1 MB threshold, 800 with these).
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
    const std::string program = argc > 0 ? argv[0] : "tidyup";
    std::string error;
    auto options = LaunchOptions::parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), error);
    if (!options) {
        std::cerr << program << ": " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << LaunchOptions::usage(program);
        return 0;
    }

    // A game moved away from its files, or installed in part, says where it looked.
    if (!Assets::exists(DesktopAssets::marker)) {
        std::cerr << program << ": " << DesktopAssets::notFoundMessage(DesktopAssets::here()) << "\n";
        return 1;
    }

    if (options->version) {
        const AppSettings settings = AppSettings::loadShipped();
        std::cout << settings.productName << " " << settings.version << "\n";
        return 0;
    }

    // Said before anything starts, so a windowed start without a display does not sit there silently.
    if (!options->headless && !WindowHost::displayPresent()) {
        std::cerr << program << ": there is no display to open a window on; to run without one: " << program
                  << " --headless (add --drive to steer it with driver commands on stdin)\n";
        return 2;
    }

    auto engine = Bootstrap::build(*options);
    // Whichever scene opens first makes the objects every later scene relies on (ProcessObjects),
    // so a start elsewhere than "Home" (--scene, for development and tests) is a start like any other.
    if (!Bootstrap::startScene(*engine, options->scene)) return 1;

    Driver driver(*engine, DriverLink::answer);
    auto frameLog = options->frameLog.empty() ? nullptr : FrameLog::open(options->frameLog);
    // The process ends as soon as the game is over and its saves are closed (Bootstrap::leave).
    auto leave = [&](int status) {
        frameLog.reset();  // written out
        return Bootstrap::leave(*engine, status);
    };
    if (!options->headless) {
        WindowHost window(*engine, {options->windowWidth, options->windowHeight, options->fullscreen});
        if (!window.open()) return 1;
        window.setFrameLog(frameLog.get());
        if (!options->drive) return leave(window.run());
        LineReader& commands = DriverLink::commands();
        // A command ends the wait for the display's next frame (so "quit" is not kept waiting).
        commands.onArrival(WindowHost::wake);
        return leave(window.run({[&] {
                                     driver.poll(commands);
                                     driver.beforeFrame();
                                 },
                                 [&] {
                                     driver.afterFrame();
                                     if (engine->quitRequested()) driver.gameQuit();
                                 },
                                 [&] { return !driver.quitRequested(); }}));
    }
    HeadlessHost host(*engine);
    host.setFrameLog(frameLog.get());
    return leave(host.run(options->drive ? &driver : nullptr, std::cin));
}
