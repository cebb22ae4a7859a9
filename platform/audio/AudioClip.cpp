/*
 * Turns a resource path into a shared clip record holding the channels, sample rate and length,
 * read from the file's own bytes without decoding the sound. Loading looks in the cache first,
 * then locates the file and tries it as WAV and after that as Ogg. A clip that cannot be found or
 * read comes back empty.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/resources/Assets.h"
#include "platform/resources/Resources.h"

namespace engine {

// Every access goes through here, so a change of asset generation empties the map before an old
// clip can be handed out.
static std::map<std::string, AudioClip>& cache() {
    static std::map<std::string, AudioClip> clips;
    static uint64_t readFrom = 0;  // the asset sources' generation the clips were read from
    if (readFrom != Assets::generation()) {
        clips.clear();
        readFrom = Assets::generation();
    }
    return clips;
}

// Lowest byte first: 44 AC 00 00 in hex reads as 44100. The cast keeps a top byte of 128 or more
// from shifting into the sign bit of an int.
static uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
static uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

static bool readWav(std::span<const uint8_t> d, AudioClipAsset& out) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return false;
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        uint32_t size = le32(&d[at + 4]);
        if (std::memcmp(&d[at], "fmt ", 4) == 0 && at + 8 + 16 <= d.size()) {
            out.channels = le16(&d[at + 10]);
            out.sampleRate = int(le32(&d[at + 12]));
            byteRate = le32(&d[at + 16]);
        } else if (std::memcmp(&d[at], "data", 4) == 0) {
            // The length needs the byte rate, so a "fmt " chunk must come before the data; this
            // also rules out a division by zero.
            if (byteRate == 0) return false;
            // A declared size beyond the end of the file is cut to the bytes present. At 88200
            // bytes a second, 176400 bytes give 2 seconds.
            uint64_t bytes = std::min<uint64_t>(size, d.size() - at - 8);
            out.length = float(double(bytes) / byteRate);
            return true;
        }
        // Chunks are padded to an even size, so one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + uint64_t(size) + (size & 1);
    }
    return false;
}

// Ogg Vorbis: the rate is in the identification header of the first page, the length in samples is
// the granule position of the last page.
static bool readOgg(std::span<const uint8_t> d, AudioClipAsset& out) {
    // The size test also keeps d.size() - 27 below from wrapping round.
    if (d.size() < 58 || std::memcmp(d.data(), "OggS", 4) != 0) return false;
    const uint8_t* id = nullptr;
    for (size_t i = 0; i + 16 < std::min<size_t>(d.size(), 512); ++i)
        if (d[i] == 1 && std::memcmp(&d[i + 1], "vorbis", 6) == 0) { id = &d[i]; break; }
    if (!id) return false;
    out.channels = id[11];
    out.sampleRate = int(le32(id + 12));
    if (out.sampleRate <= 0) return false;
    // Searching backwards makes the first match the last page. A granule of 96000 at 48000 Hz
    // gives 2 seconds.
    for (size_t i = d.size() - 27; i > 0; --i)
        if (std::memcmp(&d[i], "OggS", 4) == 0) {
            uint64_t granule = le32(&d[i + 6]) | uint64_t(le32(&d[i + 10])) << 32;
            out.length = float(double(granule) / out.sampleRate);
            return true;
        }
    return false;
}

bool readClipHeader(std::span<const uint8_t> bytes, AudioClipAsset& out) { return readWav(bytes, out) || readOgg(bytes, out); }

AudioClip loadAudioClip(const std::string& path) {
    auto& clips = cache();
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    AudioClip clip;
    std::string file = Resources::locate(path, {".ogg", ".wav"});
    if (file.empty()) {
        Log::warning("Audio: no sound \"" + path + "\" (.ogg or .wav) in the resources; it stays silent");
    } else {
        auto asset = std::make_shared<AudioClipAsset>();
        asset->path = path;
        asset->asset = file;
        // The length of an Ogg stream is on its last page: the header alone does not tell it.
        if (auto bytes = Assets::readBytes(file); bytes && readClipHeader(*bytes, *asset)) clip = asset;
        else Log::warning("Audio: \"" + file + "\" is not a readable .ogg or .wav; it stays silent");
    }
    // Failures are stored too, so a missing sound is looked up and warned about once until the
    // cache is emptied.
    clips[path] = clip;
    return clip;
}

void clearAudioClipCache() { cache().clear(); }

}  // namespace engine
