/*
 * Simulates playback by counting down each voice's remaining seconds and erasing it at zero.
 */
#include "platform/audio/NullAudioBackend.h"

namespace engine {

int NullAudioBackend::play(const AudioClipAsset& clip, const VoiceSettings& s) {
    int id = next_++;
    // A 3 s clip at pitch 2 lasts 1.5 s; a pitch of zero or less counts as 1.
    voices_[id] = {s.loop ? -1.0f : clip.length / (s.pitch > 0 ? s.pitch : 1), s.volume, s.muted};
    return id;
}

void NullAudioBackend::setVolume(int voice, float volume, bool muted) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
        it->second.muted = muted;
    }
}

void NullAudioBackend::advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // A loop's negative time fails the first test, so it is never reduced and stays until
        // stopped.
        if (v.remaining >= 0 && (v.remaining -= seconds) <= 0) it = voices_.erase(it);
        else ++it;
    }
}

std::vector<float> NullAudioBackend::audibleVolumes() const {
    std::vector<float> out;
    for (auto& [id, v] : voices_) out.push_back(v.muted ? 0 : v.volume);
    return out;
}

}  // namespace engine
