#pragma once
// Sprites in scene data: a resource path ("Level Images/7"); null or "" for none.
#include "platform/core/Reflect.h"
#include "platform/resources/Resources.h"

namespace engine {

template <>
struct FieldCodec<Sprite> {
    static bool read(const Json& j, Sprite& v, LoadContext&, std::string& e) {
        if (j.is_null()) { v.reset(); return true; }
        if (!j.is_string()) { e = "expected a picture path"; return false; }
        const std::string path = j.get<std::string>();
        v = path.empty() ? nullptr : Resources::sprite(path);  // a missing picture leaves it empty
        return true;
    }
    static Json write(const Sprite& v, SaveContext&) { return v ? Json(v->path) : Json(); }
};

}  // namespace engine
