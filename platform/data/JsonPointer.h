#pragma once
// JSON pointers (RFC 6901) for the places that loaders report errors at: "/nodes/0/components/1".
#include <string>
#include <string_view>

namespace engine {

// Appends one key to a pointer, escaping "~" and "/" inside the key.
inline std::string pointerJoin(const std::string& pointer, std::string_view key) {
    std::string out = pointer + "/";
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

}  // namespace engine
