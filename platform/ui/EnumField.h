/*
 * Reads and writes enumerations as JSON names, and also reads them as numbers. ENGINE_ENUM_FIELD
 * declares a codec for one type and passes the same list of names to both directions, so a name
 * read in is the name written out.
 */
#pragma once
// Enumerations in scene data by name ("UpperLeft", "Radial360") or by number.
#include <initializer_list>
#include <string>

#include "platform/core/Reflect.h"

namespace engine {

// A name's position in the list is taken as the value, so the enumeration has to count up from 0
// without gaps.
template <class E>
struct NamedEnumCodec {
    // Specialisations list the names in the order of the enumeration's values.
    static bool read(const Json& j, E& v, std::initializer_list<const char*> names, std::string& e) {
        if (j.is_number_integer()) {
            // Kept at 64 bits until the range check, so a huge number is not cut down to a valid
            // one. With three names 0 to 2 pass, while -1 and 3 go on to the error.
            int64_t i = j.get<int64_t>();
            if (i >= 0 && size_t(i) < names.size()) { v = E(i); return true; }
        } else if (j.is_string()) {
            int i = 0;
            for (const char* n : names) {
                if (j.get<std::string>() == n) { v = E(i); return true; }
                ++i;
            }
        }
        // Reached for an unknown name, a number out of range or another JSON type; v is left
        // unchanged.
        e = "expected one of";
        for (const char* n : names) e += std::string(" ") + n;
        return false;
    }
    static Json write(E v, std::initializer_list<const char*> names) {
        // A negative value turns into a very large index here, so the one comparison below covers
        // both ends.
        size_t i = size_t(v);
        return i < names.size() ? Json(names.begin()[i]) : Json(int64_t(i));
    }
};

}  // namespace engine

// Declares FieldCodec<Type> reading the listed names: ENGINE_ENUM_FIELD(Image::Type, "Simple", "Sliced").
#define ENGINE_ENUM_FIELD(Type, ...)                                                              \
    template <>                                                                                   \
    struct engine::FieldCodec<Type> {                                                             \
        static bool read(const Json& j, Type& v, LoadContext&, std::string& e) {                  \
            return NamedEnumCodec<Type>::read(j, v, {__VA_ARGS__}, e);                            \
        }                                                                                         \
        static Json write(const Type& v, SaveContext&) { return NamedEnumCodec<Type>::write(v, {__VA_ARGS__}); } \
    };
