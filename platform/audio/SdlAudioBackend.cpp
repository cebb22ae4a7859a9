#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/resources/Assets.h"

namespace engine {

SdlAudioBackend::SdlAudioBackend() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::warning(std::string("Audio: no audio device (") + SDL_GetError() + "); sound is off");
            return;
        }
        initedSubsystem_ = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warning(std::string("Audio: the mixer could not open the device (") + Mix_GetError() + "); sound is off");
        return;
    }
    Mix_AllocateChannels(kChannels);
    owner_.assign(kChannels, 0);
    open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (open_) {
        Mix_HaltMusic();
        streamed_.reset();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::stream(const AudioClipAsset& clip, const VoiceSettings& s) {
    // The mixer reads a stream as it plays: its bytes live as long as the music does.
    auto bytes = Assets::readBytes(clip.asset);
    if (!bytes) return 0;
    struct Streamed {
        std::vector<uint8_t> bytes;
        Mix_Music* music = nullptr;
        ~Streamed() { if (music) Mix_FreeMusic(music); }
    };
    auto streamed = std::make_shared<Streamed>();
    streamed->bytes = std::move(*bytes);
    streamed->music = Mix_LoadMUS_RW(SDL_RWFromConstMem(streamed->bytes.data(), int(streamed->bytes.size())), 1);
    if (!streamed->music) return 0;  // played as a decoded clip instead
    Mix_Music* music = streamed->music;
    Mix_HaltMusic();
    streamed_ = streamed;
    if (Mix_PlayMusic(music, -1) != 0) {
        streamed_.reset();
        return 0;
    }
    streamVoice_ = next_++;
    setVolume(streamVoice_, s.volume, s.muted);
    return streamVoice_;
}

int SdlAudioBackend::play(const AudioClipAsset& clip, const VoiceSettings& s) {
    if (!open_) return 0;
    if (s.loop && clip.length >= kStreamSeconds && !isPlaying(streamVoice_))
        if (int voice = stream(clip, s)) return voice;
    if (!clip.backendData) {
        auto bytes = Assets::readBytes(clip.asset);
        Mix_Chunk* chunk = bytes ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1) : nullptr;
        if (!chunk) {
            if (bytes) Log::warning("Audio: could not decode \"" + clip.asset + "\" (" + Mix_GetError() + ")");
            return 0;
        }
        clip.backendData = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.backendData.get()), s.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the sound is dropped
    int voice = next_++;
    owner_[channel] = voice;
    setVolume(voice, s.volume, s.muted);
    return voice;
}

int SdlAudioBackend::channelOf(int voice) const {
    auto it = std::find(owner_.begin(), owner_.end(), voice);
    return voice > 0 && it != owner_.end() ? int(it - owner_.begin()) : -1;
}

void SdlAudioBackend::stop(int voice) {
    if (voice > 0 && voice == streamVoice_) {
        Mix_HaltMusic();
        streamVoice_ = 0;
        streamed_.reset();
        return;
    }
    int ch = channelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    owner_[ch] = 0;
}

void SdlAudioBackend::setVolume(int voice, float volume, bool muted) {
    const int level = muted ? 0 : int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    if (voice > 0 && voice == streamVoice_) {
        Mix_VolumeMusic(level);
        return;
    }
    int ch = channelOf(voice);
    if (ch >= 0) Mix_Volume(ch, level);
}

bool SdlAudioBackend::isPlaying(int voice) const {
    if (voice > 0 && voice == streamVoice_) return Mix_PlayingMusic();
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

std::unique_ptr<AudioBackend> makeAudioBackend(bool headless) {
    if (!headless) {
        auto sdl = std::make_unique<SdlAudioBackend>();
        if (sdl->ok()) return sdl;
        Log::warning("no sound device: sounds are recorded but not heard");
    }
    return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
