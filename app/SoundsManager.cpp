/*
 * Sends the music and the effects to audio sources bound from scene data. start() publishes this
 * object in a static pointer, applies the saved mute settings and only then switches the music's
 * object on; the static calls work through that pointer. Clicks, panel sounds and a game's own
 * effects share one source, whose mute flag also answers whether the effects are off. A source
 * that is not bound is skipped without an error.
 */
#include "app/SoundsManager.h"

#include <algorithm>

#include "app/SaveKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"

namespace {

void playOn(engine::AudioSource* source) {
    if (source) source->play();
}

void setMute(engine::AudioSource* source, bool mute) {
    if (source) source->setMute(mute);
}

}  // namespace

void SoundsManager::start() {
    controller = this;
    if (BgMusics.size() < 2) engine::Log::warning("SoundsManager: BgMusics needs two tracks");
    // Muted before the music starts: a game with the music off never plays a moment of it.
    music(engine::Prefs::getInt(SaveKeys::IsMusicOn, 1) == 0);
    // The setting is stored as 1 for on, while sound() takes true for mute, hence the comparison
    // with 0. A player with nothing saved gets the default 1 and hears the effects.
    sound(engine::Prefs::getInt(SaveKeys::IsSoundOn, 1) == 0);
    if (backgroundSource) {
        // The upper bound is exclusive: two or more tracks give index 0 or 1, a single track gives
        // 0, and an empty list leaves the source's own clip in place.
        if (!BgMusics.empty()) backgroundSource->setClip(BgMusics[engine::Random::range(0, std::min<int>(2, int(BgMusics.size())))]);
        // The source starts its looping track when its object comes on.
        backgroundSource->node().setActive(true);
    }
}

void SoundsManager::onDestroy() {
    // Clears the pointer only if it is still this object's, so a later instance that has taken
    // over stays reachable.
    if (controller == this) controller = nullptr;
}

void SoundsManager::click() {
    if (!clickSource) return;
    // The clip is set on each call because panelSound() puts its own clip on the same source.
    clickSource->setClip(clickSoundAudioClip);
    clickSource->play();
}

void SoundsManager::panelSound() {
    if (!clickSource) return;
    clickSource->setVolume(0.7f);
    clickSource->setClip(PanelSoundAudioClip);
    clickSource->play();
}

void SoundsManager::completionSound() { playOn(completionSource.get()); }
void SoundsManager::LevelFailed() { playOn(failSource.get()); }
void SoundsManager::StarSound() { playOn(StarSource.get()); }
void SoundsManager::PickSound() { playOn(PickSource.get()); }
void SoundsManager::DropSound() { playOn(DropSource.get()); }
void SoundsManager::WipeSound() { playOn(WipeSource.get()); }
void SoundsManager::ThrowSound() { playOn(ThrowSource.get()); }
void SoundsManager::TapSound() { playOn(TapSource.get()); }
void SoundsManager::CueSound() { playOn(CueSource.get()); }

void SoundsManager::play(Sound sound) {
    if (!controller) return;
    switch (sound) {
    case Sound::Click: controller->click(); break;
    case Sound::Panel: controller->panelSound(); break;
    case Sound::Completion: controller->completionSound(); break;
    case Sound::Failed: controller->LevelFailed(); break;
    case Sound::Star: controller->StarSound(); break;
    case Sound::Pick: controller->PickSound(); break;
    case Sound::Drop: controller->DropSound(); break;
    case Sound::Wipe: controller->WipeSound(); break;
    case Sound::Throw: controller->ThrowSound(); break;
    case Sound::Tap: controller->TapSound(); break;
    case Sound::Cue: controller->CueSound(); break;
    }
}

// Reads the flag sound() last set on the click source rather than the saved setting. Without a
// controller or a click source it answers false.
bool SoundsManager::effectsMuted() { return controller && controller->clickSource && controller->clickSource->mute(); }

void SoundsManager::effect(const engine::AudioClip& clip, float volume) {
    // Played as a one-shot, so the source's assigned clip is not replaced and the volume applies
    // to this effect alone.
    if (clip && controller && controller->clickSource) controller->clickSource->playOneShot(clip, volume);
}

void SoundsManager::music(bool value) { setMute(backgroundSource.get(), value); }

// Changes the mute flags only and does not write the saved setting. A new effect source has to
// join this list, or the sound setting will not reach it.
void SoundsManager::sound(bool value) {
    // The level-failed sound is left out on purpose: it plays even with the effects off.
    for (auto* source : {clickSource.get(), completionSource.get(), StarSource.get(), PickSource.get(), DropSource.get(),
                          WipeSource.get(), ThrowSource.get(), TapSource.get(), CueSource.get()})
        setMute(source, value);
}

void SoundsManager::describe(engine::TypeBuilder<SoundsManager>& t) {
    t.field("BgMusics", &SoundsManager::BgMusics);
    t.field("PanelSoundAudioClip", &SoundsManager::PanelSoundAudioClip);
    t.field("clickSoundAudioClip", &SoundsManager::clickSoundAudioClip);
    t.field("backgroundSource", &SoundsManager::backgroundSource);
    t.field("clickSource", &SoundsManager::clickSource);
    t.field("completionSource", &SoundsManager::completionSource);
    t.field("failSource", &SoundsManager::failSource);
    t.field("StarSource", &SoundsManager::StarSource);
    t.field("PickSource", &SoundsManager::PickSource);
    t.field("DropSource", &SoundsManager::DropSource);
    t.field("WipeSource", &SoundsManager::WipeSource);
    t.field("ThrowSource", &SoundsManager::ThrowSource);
    t.field("TapSource", &SoundsManager::TapSource);
    t.field("CueSource", &SoundsManager::CueSource);
    t.op("click", &SoundsManager::click);
    t.op("music", &SoundsManager::music);
    t.op("sound", &SoundsManager::sound);
}

ENGINE_REGISTER_COMPONENT(SoundsManager)
