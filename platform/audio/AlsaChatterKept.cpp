/*
 * Points descriptor 2 at a temporary file for the object's lifetime, then copies that file to the
 * real stderr without the lines beginning "ALSA lib ".
 */
#include "platform/audio/AlsaChatterKept.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace engine {

AlsaChatterKept::AlsaChatterKept() {
    if (const char* v = std::getenv("TIDY_SOUND_LOG"); v && std::strcmp(v, "1") == 0) return;
    std::fflush(stderr);
    scratch_ = std::tmpfile();
    saved_ = scratch_ ? ::dup(STDERR_FILENO) : -1;
    if (saved_ < 0 || ::dup2(::fileno(scratch_), STDERR_FILENO) < 0) restore();
}

AlsaChatterKept::~AlsaChatterKept() {
    // Flushed before the descriptor is put back, so text still buffered lands in the file and is
    // filtered too.
    std::fflush(stderr);
    restore();
    if (!scratch_) return;
    std::rewind(scratch_);
    char line[1024];
    while (std::fgets(line, sizeof line, scratch_))
        if (std::strncmp(line, "ALSA lib ", 9) != 0) std::fputs(line, stderr);
    std::fclose(scratch_);
}

void AlsaChatterKept::restore() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
}

}  // namespace engine
