/*
 * Steps the engine by its fixed delta, so measured time never reaches the game. Undriven, frames
 * run back to back; driven, commands and frames alternate on one thread.
 */
#include "platform/host/HeadlessHost.h"

#include <chrono>
#include <string>

#include "platform/driver/Driver.h"
#include "platform/driver/LineReader.h"
#include "platform/host/FrameLog.h"

namespace engine {

void HeadlessHost::frame() {
    if (!frameLog_) return engine_.frame(engine_.time().fixedDeltaTime);
    auto start = std::chrono::steady_clock::now();
    engine_.frame(engine_.time().fixedDeltaTime);
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    // Frame count and scene name are read after the frame has run.
    frameLog_->record(engine_.time().frameCount, spent.count(), engine_.scenes().activeName());
}

int HeadlessHost::run(Driver* driver, std::istream& in) {
    if (!driver) {
        while (!engine_.quitRequested()) frame();
        return 0;
    }
    while (!driver->quitRequested()) {
        // Reading blocks, so no frame passes while waiting; submit may make the driver busy or
        // quit, hence the fresh check.
        if (!driver->busy()) {
            std::string line;
            if (!LineReader::readLine(in, line, Driver::maxLineBytes)) break;  // the controlling process went away
            driver->submit(line);
            continue;
        }
        driver->beforeFrame();
        frame();
        driver->afterFrame();
        if (engine_.quitRequested()) driver->gameQuit();
    }
    return 0;
}

}  // namespace engine
