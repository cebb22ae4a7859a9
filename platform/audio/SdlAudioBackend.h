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
    // The default device opens after the first frame (see advance) or at open(); voices played before
    // then start when it does. Without a device, sound is off (with a log line) and play gives 0.
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    bool open();

    const char* name() const override { return "sdl_mixer"; }
    int play(const AudioClipAsset& clip, const VoiceSettings& settings) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume, bool muted) override;
    bool isPlaying(int voice) const override;
    void advance(float seconds) override;

    static constexpr int kChannels = 16;
    // Looping clips at least this long are streamed.
    static constexpr float kStreamSeconds = 8;

private:
    struct Waiting {
        int voice;
        AudioClipAsset clip;
        VoiceSettings settings;
    };
    int channelOf(int voice) const;
    Waiting* waitingVoice(int voice);
    // Starts a clip as `voice`; 0 when it cannot play.
    int start(const AudioClipAsset& clip, const VoiceSettings& settings, int voice);
    int stream(const AudioClipAsset& clip, const VoiceSettings& settings, int voice);

    bool tried_ = false;  // the device was asked for
    bool open_ = false;
    int framesEnded_ = 0;
    std::vector<Waiting> waiting_;       // voices played before the device opened
    std::vector<Waiting> startedEarly_;  // the same, once started
    std::vector<int> owner_;  // voice playing on each channel
    int streamVoice_ = 0;     // voice on the music stream, 0 when none
    std::shared_ptr<void> streamed_;  // the stream's Mix_Music and the bytes it reads, kept while it plays
    int next_ = 1;
};

}  // namespace engine
