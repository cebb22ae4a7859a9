/*
 * Keeps the voice number of the source's own clip and a list of one-shot voices, and forwards
 * play, stop and volume to the current audio system. Settings live here, so they can change while
 * nothing plays or no audio system exists; they are then used by the next play.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"

namespace engine {

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

void AudioSource::applyVolume() {
    Audio* audio = Audio::current();
    if (!audio) return;
    if (voice_) audio->backend().setVolume(voice_, volume_, mute_);
    // Each one-shot keeps its own scale, so a new source volume preserves their balance: volume
    // 0.5 and scale 0.4 give 0.2.
    for (auto& s : oneShots_) audio->backend().setVolume(s.voice, volume_ * s.scale, mute_);
}

void AudioSource::play() {
    Audio* audio = Audio::current();
    if (!audio || !clip_) return;
    // The old voice is stopped first, because its number is about to be overwritten and stop could
    // no longer reach it.
    if (voice_) audio->backend().stop(voice_);
    voice_ = audio->play(node().name(), clip_, {volume_, mute_, loop_, pitch_});
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
    Audio* audio = Audio::current();
    if (!audio || !clip) return;
    // Finished one-shots are dropped here, which keeps the list from growing with every sound.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !audio->backend().isPlaying(s.voice); });
    if (int v = audio->play(node().name(), clip, {volume_ * volumeScale, mute_, false, pitch_}))
        oneShots_.push_back({v, volumeScale});
}

void AudioSource::stop() {
    Audio* audio = Audio::current();
    if (audio) {
        if (voice_) audio->backend().stop(voice_);
        for (auto& s : oneShots_) audio->backend().stop(s.voice);
    }
    voice_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    Audio* audio = Audio::current();
    return audio && voice_ && audio->backend().isPlaying(voice_);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip_);
    t.field("volume", &AudioSource::volume_);
    t.field("mute", &AudioSource::mute_);
    t.field("loop", &AudioSource::loop_);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("pitch", &AudioSource::pitch_);
    t.op("Play", &AudioSource::play);
    t.op("Stop", &AudioSource::stop);
}

ENGINE_REGISTER_COMPONENT(AudioSource)

}  // namespace engine
