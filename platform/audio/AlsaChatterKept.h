#pragma once
// ALSA prints eight "ALSA lib ..." lines straight to stderr while it looks for a sound card that is
// not there. While one of these lives (the sound device opening), stderr goes to a scratch file;
// afterwards everything else in it is passed on, and ALSA's lines only when TIDY_SOUND_LOG=1 asks.
#include <cstdio>

namespace engine {

class AlsaChatterKept {
public:
    AlsaChatterKept();
    ~AlsaChatterKept();
    AlsaChatterKept(const AlsaChatterKept&) = delete;
    AlsaChatterKept& operator=(const AlsaChatterKept&) = delete;

private:
    void restore();
    std::FILE* scratch_ = nullptr;
    int saved_ = -1;
};

}  // namespace engine
