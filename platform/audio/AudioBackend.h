#pragma once
// Where sound goes: SDL_mixer on a real device, or the null backend (no device, --headless).
// Voices are numbered from 1; 0 means "did not play".
#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

struct VoiceSettings {
    float volume = 1;
    bool muted = false;
    bool loop = false;
    float pitch = 1;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual int play(const AudioClipAsset& clip, const VoiceSettings& settings) = 0;
    virtual void stop(int voice) = 0;
    // Volume and mute reach a playing voice at once.
    virtual void setVolume(int voice, float volume, bool muted) = 0;
    virtual bool isPlaying(int voice) const = 0;
    // Called once a frame with the real seconds that passed.
    virtual void advance(float seconds) {}
};

// The SDL_mixer backend when a device opens (and headless is false), else the null backend.
std::unique_ptr<AudioBackend> makeAudioBackend(bool headless);

}  // namespace engine
