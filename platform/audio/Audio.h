#pragma once
// The sound system: one backend and the record of what played. engine.emplace<Audio>(backend).
// Every play is recorded as {"source", "clip", "muted", "volume"} for the automation driver's
// `sounds` command, whatever the backend (on the null backend it is all there is to hear).
// The source is the name of the node holding the AudioSource; by the game's convention that node is
// named after the field that holds it ("clickSource").
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Subsystem.h"

namespace engine {

struct SoundRecord {
    std::string source;
    std::string clip;
    bool muted = false;
    float volume = 1;
    nlohmann::json toJson() const;
};

class Audio : public Subsystem {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio() override;

    // The running engine's audio, or null.
    static Audio* current();

    AudioBackend& backend() { return *backend_; }
    const std::vector<SoundRecord>& played() const { return played_; }
    nlohmann::json playedJson() const;
    void clearPlayed() { played_.clear(); }

    // Plays a clip for a source; returns the voice (0 when nothing plays).
    int play(const std::string& source, const AudioClip& clip, const VoiceSettings& settings);

    void endOfFrame(Engine& engine) override;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<SoundRecord> played_;
};

}  // namespace engine
