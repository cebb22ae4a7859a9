#pragma once
// SDL_mixer: sound effects are mixer channels, decoded whole once, on first play. A long looping clip
// (a music track) is streamed instead: the mixer's music stream decodes it as it plays, so starting
// it costs no decoding and holds no minutes of samples; one plays at a time (a second long loop
// while one streams takes a channel). Pitch is not supported by the mixer; voices play at their own rate.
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
    // Looping clips at least this long are streamed.
    static constexpr float kStreamSeconds = 8;

private:
    int channelOf(int voice) const;
    int stream(const AudioClipAsset& clip, const VoiceSettings& settings);

    bool open_ = false;
    bool initedSubsystem_ = false;
    std::vector<int> owner_;  // voice playing on each channel
    int streamVoice_ = 0;     // voice on the music stream, 0 when none
    std::shared_ptr<void> streamed_;  // the stream's Mix_Music and the bytes it reads, kept while it plays
    int next_ = 1;
};

}  // namespace engine
