/*
 * Poses a node tree from key-framed data and converts that data from and to JSON. sample brings
 * the time into the clip's range, finds each track's node by path, works out the track's value
 * with evaluate and writes it to the matching property. The JSON reader sorts the keys by time,
 * which evaluate's binary search relies on; clips built in code must keep that order themselves.
 */
#include "platform/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

namespace {
// Indexed by AnimationClip::Property, so order and length must follow that enum: the reader turns
// "scale", at index 2, into Property::Scale, and the writer goes the other way.
const char* const kPropertyNames[] = {"position", "anchoredPosition", "scale", "rotation", "alpha", "active"};

int valueCount(AnimationClip::Property p) {
    using P = AnimationClip::Property;
    return p == P::Position || p == P::AnchoredPosition || p == P::Scale ? 2 : 1;
}

// The value of a track at t: [0] and [1].
void evaluate(const AnimationClip::Track& track, float t, float out[2]) {
    const auto& keys = track.keys;
    // Finds the first key later than t, so prev is the last key at or before it; of several keys
    // with one time, the last wins. The keys must not be empty, which sample checks.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const AnimationClip::Key& k) { return time < k.time; });
    if (next == keys.begin()) { out[0] = keys.front().value[0]; out[1] = keys.front().value[1]; return; }
    auto prev = next - 1;
    // Active holds its previous key instead of blending: from 0 at 0 s to 1 at 0.5 s it switches
    // at 0.5 s, where a blend would pass sample's 0.5 threshold at 0.25 s.
    if (next == keys.end() || track.property == AnimationClip::Property::Active) {
        out[0] = prev->value[0];
        out[1] = prev->value[1];
        return;
    }
    float span = next->time - prev->time;
    // Between alpha 0 at 0.25 s and 1 at 0.5 s, t = 0.3 gives 0.05 / 0.25 = 0.2.
    float f = span > 0 ? (t - prev->time) / span : 1;
    for (int i = 0; i < 2; ++i) out[i] = lerp(prev->value[i], next->value[i], f);
}
}  // namespace

void AnimationClip::sample(Node& root, float t) const {
    // A looping 1 s clip asked for 2.25 s shows 0.25 s, and at exactly 1 s it is back at 0. Other
    // clips hold their end pose; the inner max keeps the upper bound from falling below the lower
    // one, which std::clamp does not allow.
    if (loop && length > 0) t = std::fmod(std::max(t, 0.0f), length);
    else t = std::clamp(t, 0.0f, std::max(length, 0.0f));
    for (const Track& track : tracks) {
        if (track.keys.empty()) continue;
        Node* n = track.path.empty() ? &root : root.find(track.path);
        if (!n) continue;
        float v[2];
        evaluate(track, t, v);
        switch (track.property) {
            case Property::Position: {
                Vec3 p = n->localPosition();
                n->setLocalPosition({v[0], v[1], p.z});
                break;
            }
            case Property::AnchoredPosition: n->setAnchoredPosition({v[0], v[1]}); break;
            case Property::Scale: n->setLocalScale({v[0], v[1], n->localScale().z}); break;
            case Property::Rotation: {
                Vec3 e = n->localEulerAngles();
                n->setLocalEulerAngles({e.x, e.y, v[0]});
                break;
            }
            case Property::Alpha:
                if (CanvasGroup* g = n->get<CanvasGroup>()) g->alpha = v[0];
                else if (Graphic* gr = n->get<Graphic>()) gr->color.a = v[0];
                break;
            case Property::Active: n->setActive(v[0] >= 0.5f); break;
        }
    }
}

bool FieldCodec<AnimationClip>::read(const Json& j, AnimationClip& v, LoadContext&, std::string& e) {
    if (!j.is_object()) { e = "expected a clip {\"name\", \"length\", \"loop\", \"tracks\"}"; return false; }
    // Starting from defaults means omitted fields read as length 1, no loop and no tracks,
    // whatever v held before.
    v = {};
    if (j.contains("name")) {
        if (!j["name"].is_string()) { e = "clip name: expected a string"; return false; }
        v.name = j["name"].get<std::string>();
    }
    if (j.contains("length")) {
        if (!j["length"].is_number() || !(j["length"].get<double>() > 0) || !std::isfinite(j["length"].get<double>())) {
            e = "clip length: expected a positive number of seconds";
            return false;
        }
        v.length = j["length"].get<float>();
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) { e = "clip loop: expected a boolean"; return false; }
        v.loop = j["loop"].get<bool>();
    }
    if (!j.contains("tracks")) return true;
    if (!j["tracks"].is_array()) { e = "clip tracks: expected an array"; return false; }
    for (size_t i = 0; i < j["tracks"].size(); ++i) {
        const Json& tj = j["tracks"][i];
        std::string where = "tracks[" + std::to_string(i) + "]: ";
        if (!tj.is_object() || !tj.contains("property") || !tj["property"].is_string()) {
            e = where + "expected {\"path\", \"property\", \"keys\"}";
            return false;
        }
        AnimationClip::Track track;
        if (tj.contains("path")) {
            if (!tj["path"].is_string()) { e = where + "path: expected a string"; return false; }
            track.path = tj["path"].get<std::string>();
        }
        std::string property = tj["property"].get<std::string>();
        auto it = std::find(std::begin(kPropertyNames), std::end(kPropertyNames), property);
        if (it == std::end(kPropertyNames)) { e = where + "unknown property \"" + property + "\""; return false; }
        track.property = AnimationClip::Property(it - std::begin(kPropertyNames));
        const size_t count = size_t(valueCount(track.property));
        if (!tj.contains("keys") || !tj["keys"].is_array()) { e = where + "keys: expected an array of [time, value...]"; return false; }
        for (size_t k = 0; k < tj["keys"].size(); ++k) {
            float f[3] = {0, 0, 0};
            std::string keyError;
            // The time comes first, so scale asks for three numbers and alpha for two; an unread
            // second value stays 0.
            if (!readFloats(tj["keys"][k], f, count + 1, count + 1, keyError)) {
                e = where + "keys[" + std::to_string(k) + "]: " + keyError;
                return false;
            }
            track.keys.push_back({f[0], {f[1], f[2]}});
        }
        // Stable, so keys with equal times keep their file order and the later one wins in
        // evaluate.
        std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
        v.tracks.push_back(std::move(track));
    }
    return true;
}

Json FieldCodec<AnimationClip>::write(const AnimationClip& v, SaveContext&) {
    Json tracks = Json::array();
    for (auto& t : v.tracks) {
        Json keys = Json::array();
        for (auto& k : t.keys) {
            Json key = Json::array({k.time, k.value[0]});
            // One-value properties leave out the unused second number, since the reader asks for
            // one value there.
            if (valueCount(t.property) == 2) key.push_back(k.value[1]);
            keys.push_back(key);
        }
        tracks.push_back({{"path", t.path}, {"property", kPropertyNames[int(t.property)]}, {"keys", keys}});
    }
    return {{"name", v.name}, {"length", v.length}, {"loop", v.loop}, {"tracks", tracks}};
}

}  // namespace engine
