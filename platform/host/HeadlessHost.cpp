#include "platform/host/HeadlessHost.h"

#include <string>

#include "platform/driver/Driver.h"
#include "platform/driver/LineReader.h"

namespace engine {

int HeadlessHost::run(Driver* driver, std::istream& in) {
    if (!driver) {
        while (!engine_.quitRequested()) frame();
        return 0;
    }
    while (!driver->quitRequested()) {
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
