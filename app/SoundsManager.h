#pragma once
// Background music and the short effects, on the persistent sound object. Any component plays an
// effect with `SoundsManager::play(Sound::Pick)`, which does nothing while there is no sound object.
#include <vector>

#include "app/Sound.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class SoundsManager : public engine::Component {
    ENGINE_COMPONENT(SoundsManager)
public:
    static inline SoundsManager* controller = nullptr;

    std::vector<engine::AudioClip> BgMusics;  // entries 0 and 1 are used
    engine::AudioClip PanelSoundAudioClip;
    engine::AudioClip clickSoundAudioClip;
    engine::Weak<engine::AudioSource> backgroundSource;
    engine::Weak<engine::AudioSource> clickSource;
    engine::Weak<engine::AudioSource> completionSource;
    engine::Weak<engine::AudioSource> failSource;
    engine::Weak<engine::AudioSource> StarSource;
    engine::Weak<engine::AudioSource> PickSource;
    engine::Weak<engine::AudioSource> DropSource;
    // The tidy levels' touches: a cloth's pass, an item into a bin, a tap on a turning piece, a cue.
    engine::Weak<engine::AudioSource> WipeSource;
    engine::Weak<engine::AudioSource> ThrowSource;
    engine::Weak<engine::AudioSource> TapSource;
    engine::Weak<engine::AudioSource> CueSource;

    void click();
    void panelSound();
    void completionSound();
    void LevelFailed();
    void StarSound();
    void PickSound();
    void DropSound();
    void WipeSound();
    void ThrowSound();
    void TapSound();
    void CueSound();
    static void play(Sound sound);
    // A game's own effect, on the click source, so that the sound setting mutes it with the rest.
    static void effect(const engine::AudioClip& clip, float volume = 1);
    // Whether the sound setting has the effects off (a scene's own sources follow it).
    static bool effectsMuted();
    void music(bool value);  // true silences the music
    void sound(bool value);  // true silences the effects (not the level-failed sound)

    void start() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<SoundsManager>& t);
};
