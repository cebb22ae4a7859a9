#include "platform/host/HeadlessHost.h"

#include <string>

#include "platform/driver/Driver.h"

namespace engine {

int HeadlessHost::run(Driver* driver, std::istream& in) {
    if (!driver) {
        while (!engine_.quitRequested()) frame();
        return 0;
    }
    while (!driver->quitRequested()) {
        if (!driver->busy()) {
            std::string line;
            if (!std::getline(in, line)) break;  // the controlling process went away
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
