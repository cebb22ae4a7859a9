#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/AlsaChatterKept.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/resources/Assets.h"

namespace engine {

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) return;
    // Halted, nothing of ours is mixed any more. The device itself goes with the process: closing it
    // waits for SDL's audio thread to wake from its sleep between buffers (about 50 ms at every exit).
    Mix_HaltMusic();
    streamed_.reset();
    Mix_HaltChannel(-1);
}

void SdlAudioBackend::advance(float) {
    // Opened once the first frame has been presented (the end of the second frame), so opening the
    // device never delays the first picture.
    if (!tried_ && ++framesEnded_ >= 2) open();
}

bool SdlAudioBackend::open() {
    if (tried_) return open_;
    tried_ = true;
    AlsaChatterKept quiet;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("Audio: no audio device (") + SDL_GetError() + "); sound is off");
    } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warning(std::string("Audio: the mixer could not open the device (") + Mix_GetError() + "); sound is off");
    } else {
        Mix_AllocateChannels(kChannels);
        owner_.assign(kChannels, 0);
        open_ = true;
    }
    // The clips' copies stay with the backend: the samples decoded into them are playing.
    startedEarly_ = std::move(waiting_);
    waiting_.clear();
    if (open_)
        for (const Waiting& w : startedEarly_) start(w.clip, w.settings, w.voice);
    return open_;
}

SdlAudioBackend::Waiting* SdlAudioBackend::waitingVoice(int voice) {
    auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.voice == voice; });
    return it == waiting_.end() ? nullptr : &*it;
}

int SdlAudioBackend::stream(const AudioClipAsset& clip, const VoiceSettings& s, int voice) {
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
    streamVoice_ = voice;
    setVolume(streamVoice_, s.volume, s.muted);
    return streamVoice_;
}

int SdlAudioBackend::play(const AudioClipAsset& clip, const VoiceSettings& s) {
    if (!tried_) {
        // Before the device opens: the voice starts when it does.
        waiting_.push_back({next_, clip, s});
        return next_++;
    }
    if (!open_) return 0;
    const int voice = start(clip, s, next_);
    if (voice) ++next_;
    return voice;
}

int SdlAudioBackend::start(const AudioClipAsset& clip, const VoiceSettings& s, int voice) {
    if (s.loop && clip.length >= kStreamSeconds && !isPlaying(streamVoice_))
        if (stream(clip, s, voice)) return voice;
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
    owner_[channel] = voice;
    setVolume(voice, s.volume, s.muted);
    return voice;
}

int SdlAudioBackend::channelOf(int voice) const {
    auto it = std::find(owner_.begin(), owner_.end(), voice);
    // Free channels hold 0, so without the check on voice a lookup of 0 would match one of them.
    return voice > 0 && it != owner_.end() ? int(it - owner_.begin()) : -1;
}

void SdlAudioBackend::stop(int voice) {
    if (Waiting* w = waitingVoice(voice)) {
        waiting_.erase(waiting_.begin() + (w - waiting_.data()));
        return;
    }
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
    if (Waiting* w = waitingVoice(voice)) {
        w->settings.volume = volume;
        w->settings.muted = muted;
        return;
    }
    const int level = muted ? 0 : int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    if (voice > 0 && voice == streamVoice_) {
        Mix_VolumeMusic(level);
        return;
    }
    int ch = channelOf(voice);
    if (ch >= 0) Mix_Volume(ch, level);
}

bool SdlAudioBackend::isPlaying(int voice) const {
    if (std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.voice == voice; })) return true;
    if (!open_) return false;
    if (voice > 0 && voice == streamVoice_) return Mix_PlayingMusic();
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

std::unique_ptr<AudioBackend> makeAudioBackend(bool headless) {
    if (headless) return std::make_unique<NullAudioBackend>();
    return std::make_unique<SdlAudioBackend>();
}

}  // namespace engine
