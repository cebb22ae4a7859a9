/*
 * Connects driver commands and answers to the outside: through the page's script in an Emscripten
 * build, through standard input and output elsewhere.
 */
#include "platform/driver/DriverLink.h"

#include <cstdio>
#include <iostream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

LineReader& DriverLink::commands() {
    static LineReader lines;
    return lines;
}

void DriverLink::answer(const std::string& line) {
    EM_ASM({ Module.tidyAnswer(UTF8ToString($0, $1)); }, line.data(), line.size());
}

#else

LineReader& DriverLink::commands() {
    // The first call starts the thread that reads std::cin; later calls return the same reader.
    static LineReader lines(std::cin);
    return lines;
}

// Answers are the only thing on stdout; each goes out whole, at once.
void DriverLink::answer(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

#endif

}  // namespace engine

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void tidy_drive_command(const char* line) {
    // A null pointer becomes an empty line, which submit still answers, with an error.
    engine::DriverLink::commands().push(line ? line : "");
}
#endif
