#pragma once
// A sound clip as the game names it: a resource path ("Sounds/click") whose file is .ogg or .wav.
// Clips are shared and cached by path; a missing or unreadable clip logs a warning and is null,
// and sources treat a null clip as silence.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

struct AudioClipAsset {
    std::string path;    // resource path ("Sounds/click")
    std::string asset;   // the asset behind it ("resources/Sounds/click.ogg"), read through Assets
    float length = 0;    // seconds, read from the file's header (0 when unknown)
    int sampleRate = 0;
    int channels = 0;
    // The backend's decoded samples, made on first play; opaque to everyone else.
    mutable std::shared_ptr<void> backendData;
};

using AudioClip = std::shared_ptr<const AudioClipAsset>;

// The clip at a resource path, cached; null (and a log line) when there is no such sound.
AudioClip loadAudioClip(const std::string& path);
void clearAudioClipCache();
// Reads a clip's length, rate and channels from a .wav or .ogg file's bytes; false when it is not one.
bool readClipHeader(std::span<const uint8_t> bytes, AudioClipAsset& out);

}  // namespace engine
