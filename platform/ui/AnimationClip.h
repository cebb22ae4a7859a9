#pragma once
// An animation as data: key-framed tracks, each driving one property of a node below the animated
// root (named by its path; "" is the root itself). Values between keys are interpolated linearly;
// "active" switches at its keys.
//   {"name": "Open", "length": 0.5, "loop": false,
//    "tracks": [{"path": "Panel", "property": "scale", "keys": [[0, 0, 0], [0.5, 1, 1]]},
//               {"path": "Panel/Title", "property": "alpha", "keys": [[0.25, 0], [0.5, 1]]}]}
// Properties: position (local x, y), anchoredPosition (x, y), scale (x, y), rotation (z degrees),
// alpha (the node's canvas group, or else its graphic's colour) and active (0 or 1).
#include <string>
#include <vector>

#include "platform/core/Reflect.h"

namespace engine {

struct AnimationClip {
    enum class Property { Position, AnchoredPosition, Scale, Rotation, Alpha, Active };
    struct Key {
        float time = 0;
        float value[2] = {0, 0};
    };
    struct Track {
        std::string path;
        Property property = Property::Position;
        std::vector<Key> keys;  // in time order
    };

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;

    // Sets every track's property on the nodes below root as they are at time t (seconds).
    void sample(Node& root, float t) const;
};

template <>
struct FieldCodec<AnimationClip> {
    static bool read(const Json& j, AnimationClip& v, LoadContext&, std::string& e);
    static Json write(const AnimationClip& v, SaveContext&);
};

}  // namespace engine
