// Feeds arbitrary bytes to the automation driver, one command per line, as its host reads them from
// stdin: every line gets exactly one answer, and an answer is one line of JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/driver/Driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setQuiet(true), true);
    (void)quiet;
    engine::Engine engine;
    int answers = 0;
    auto check = [&](const std::string& line) {
        if (line.find('\n') != std::string::npos || !nlohmann::json::accept(line)) std::abort();
        ++answers;
    };
    std::string_view input(reinterpret_cast<const char*>(data), size);
    int lines = 0;
    while (!input.empty()) {
        size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        // A command that runs frames is answered only once they have run: a fresh driver takes the rest.
        engine::Driver driver(engine, check);
        driver.submit(line);
        ++lines;
        if (!driver.busy() && answers != lines) std::abort();
        if (driver.busy()) ++answers;
    }
    return 0;
}
