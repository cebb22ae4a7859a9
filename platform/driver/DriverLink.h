#pragma once
// Where a windowed game's driver commands come from and its answers go: the process's standard
// input and output; in a browser page opened with ?drive, window.tidyDrive(line), whose promise
// resolves to the answer line (the page's script keeps the promises in order).
#include <string>

#include "platform/driver/LineReader.h"

namespace engine {

class DriverLink {
public:
    static LineReader& commands();
    static void answer(const std::string& line);
};

}  // namespace engine
