#pragma once
// Clips in scene data: a resource path ("Sounds/click"); null or "" for none.
#include "platform/audio/AudioClip.h"
#include "platform/core/Reflect.h"

namespace engine {

template <>
struct FieldCodec<AudioClip> {
    static bool read(const Json& j, AudioClip& v, LoadContext&, std::string& e) {
        if (j.is_null()) { v.reset(); return true; }
        if (!j.is_string()) { e = "expected a sound path"; return false; }
        const std::string path = j.get<std::string>();
        v = path.empty() ? nullptr : loadAudioClip(path);  // a missing sound leaves it empty
        return true;
    }
    static Json write(const AudioClip& v, SaveContext&) { return v ? Json(v->path) : Json(); }
};

}  // namespace engine
