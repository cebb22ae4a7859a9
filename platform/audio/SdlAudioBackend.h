#pragma once
// SDL_mixer: every voice is a mixer channel (music loops too: a looping channel). Clips are decoded
// once, on first play. Pitch is not supported by the mixer; voices play at their own rate.
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default device; check ok() before use.
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    bool ok() const { return open_; }

    const char* name() const override { return "sdl_mixer"; }
    int play(const AudioClipAsset& clip, const VoiceSettings& settings) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume, bool muted) override;
    bool isPlaying(int voice) const override;

    static constexpr int kChannels = 16;

private:
    int channelOf(int voice) const;

    bool open_ = false;
    bool initedSubsystem_ = false;
    std::vector<int> owner_;  // voice playing on each channel
    int next_ = 1;
};

}  // namespace engine
