/*
 * Passes each play request to the backend, logging it on the way.
 */
#include "platform/audio/Audio.h"

#include "platform/core/Engine.h"

namespace engine {

nlohmann::json SoundRecord::toJson() const {
    return {{"source", source}, {"clip", clip}, {"muted", muted}, {"volume", volume}};
}

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}
Audio::~Audio() = default;

Audio* Audio::current() {
    Engine* e = Engine::current();
    return e ? e->find<Audio>() : nullptr;
}

nlohmann::json Audio::playedJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (auto& r : played_) out.push_back(r.toJson());
    return out;
}

int Audio::play(const std::string& source, const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    // Recorded before the backend answers, so a sound it drops is still listed, while a null clip
    // leaves no record.
    played_.push_back({source, clip->path, settings.muted, settings.volume});
    return backend_->play(*clip, settings);
}

// Unscaled time lets voices run out in real seconds even when game time is slowed.
void Audio::endOfFrame(Engine& engine) { backend_->advance(engine.time().unscaledDeltaTime); }

}  // namespace engine
