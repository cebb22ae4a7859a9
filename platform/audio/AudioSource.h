#pragma once
// Plays clips on its node: the source's own clip (play / stop / isPlaying) and one-shots over it.
// With playOnAwake it plays its clip whenever it becomes active; disabling it stops its sounds.
// Volume and mute changes reach what is playing at once; a muted source still plays (silently).
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipField.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    const AudioClip& clip() const { return clip_; }
    void setClip(AudioClip clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float pitch() const { return pitch_; }
    void setPitch(float pitch) { pitch_ = pitch; }
    bool playOnAwake = true;

    // Plays the clip from the start (restarting it if it plays).
    void play();
    // Plays a clip once over whatever plays, at volume × volumeScale.
    void playOneShot(const AudioClip& clip, float volumeScale = 1);
    void stop();
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;
    static void describe(TypeBuilder<AudioSource>& t);

private:
    void applyVolume();
    struct OneShot { int voice; float scale; };

    AudioClip clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    float pitch_ = 1;
    int voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
