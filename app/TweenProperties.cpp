/*
 * Converts a tween preset between JSON and TweenProperties, strictly on reading: the key names are
 * checked first, then each present value is decoded into a fresh preset, which replaces the
 * caller's only when all have succeeded.
 */
#include "app/TweenProperties.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// An absent key counts as success and leaves the value alone. A failed one puts the key's name
// before the codec's message, so the error tells which field was wrong.
template <class T>
bool readKey(const Json& j, const char* key, T& value, LoadContext& ctx, std::string& e) {
    if (!j.contains(key)) return true;
    if (FieldCodec<T>::read(j[key], value, ctx, e)) return true;
    e = std::string(key) + ": " + e;
    return false;
}

}  // namespace

bool FieldCodec<TweenProperties>::read(const Json& j, TweenProperties& v, LoadContext& ctx, std::string& e) {
    if (!j.is_object()) {
        e = "expected a tween preset object";
        return false;
    }
    static const char* const kKeys[] = {"tweenType", "initialVector", "finalVector", "waitInStart",
                                        "time",      "animationType", "OnStartPlay", "SuddenMove"};
    // A misspelt key such as "Time" is refused here; otherwise it would pass unnoticed and the
    // field would keep its default. A new field needs its name in this list as well as a readKey
    // call.
    for (const auto& item : j.items()) {
        const std::string& key = item.key();
        if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; }) == std::end(kKeys)) {
            e = "unknown tween preset key \"" + key + "\"";
            return false;
        }
    }
    // Starting from defaults means `{}` gives a default preset, and a failure halfway leaves `v`
    // unchanged.
    TweenProperties p;
    if (!readKey(j, "tweenType", p.tweenType, ctx, e) || !readKey(j, "initialVector", p.initialVector, ctx, e) ||
        !readKey(j, "finalVector", p.finalVector, ctx, e) || !readKey(j, "waitInStart", p.waitInStart, ctx, e) ||
        !readKey(j, "time", p.time, ctx, e) || !readKey(j, "animationType", p.animationType, ctx, e) ||
        !readKey(j, "OnStartPlay", p.OnStartPlay, ctx, e) || !readKey(j, "SuddenMove", p.SuddenMove, ctx, e))
        return false;
    v = p;
    return true;
}

// Writes all eight keys, defaults included, under the names that read accepts.
Json FieldCodec<TweenProperties>::write(const TweenProperties& v, SaveContext& ctx) {
    return Json{{"tweenType", FieldCodec<TweenType>::write(v.tweenType, ctx)},
                {"initialVector", FieldCodec<Vec3>::write(v.initialVector, ctx)},
                {"finalVector", FieldCodec<Vec3>::write(v.finalVector, ctx)},
                {"waitInStart", v.waitInStart},
                {"time", v.time},
                {"animationType", FieldCodec<Ease>::write(v.animationType, ctx)},
                {"OnStartPlay", v.OnStartPlay},
                {"SuddenMove", v.SuddenMove}};
}

}  // namespace engine
