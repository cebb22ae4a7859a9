#pragma once
// A backend without a device: voices play silently for their clip's length (looping ones until
// stopped), on the clock the engine gives it, so tests and the headless host see the same timing.
#include <map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    int play(const AudioClipAsset& clip, const VoiceSettings& settings) override;
    void stop(int voice) override { voices_.erase(voice); }
    void setVolume(int voice, float volume, bool muted) override;
    bool isPlaying(int voice) const override { return voices_.count(voice) > 0; }
    void advance(float seconds) override;

    // The volume each playing voice is heard at now (0 when muted), in the order they started.
    std::vector<float> audibleVolumes() const;

private:
    struct Voice {
        float remaining;  // seconds; negative for a loop
        float volume;
        bool muted;
    };
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace engine
