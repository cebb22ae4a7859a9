/*
 * Reads an Ease from scene JSON by name or number and writes it back by name, so a curve loaded as
 * a number is saved as text.
 */
#pragma once
// Easing curves in scene data: a name ("easeInOutBack", "spring", "linear") or its number.
#include "platform/core/Reflect.h"
#include "platform/tween/Ease.h"

namespace engine {

template <>
struct FieldCodec<Ease> {
    static bool read(const Json& j, Ease& v, LoadContext&, std::string& e) {
        if (j.is_string()) {
            if (auto ease = easeFromName(j.get<std::string>())) { v = *ease; return true; }
            e = "unknown easing curve \"" + j.get<std::string>() + "\"";
            return false;
        }
        // The range is checked on the 64-bit value before the cast, so a huge number cannot wrap
        // into a valid curve. On failure v keeps its old value.
        if (j.is_number_integer() && j.get<int64_t>() >= 0 && j.get<int64_t>() < kEaseCount) {
            v = Ease(j.get<int64_t>());
            return true;
        }
        e = "expected an easing curve name";
        return false;
    }
    static Json write(const Ease& v, SaveContext&) { return std::string(easeName(v)); }
};

}  // namespace engine
