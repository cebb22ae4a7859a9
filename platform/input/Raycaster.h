#pragma once
// Something the pointer can pick besides the UI: world colliders seen through the main camera,
// for instance. The event system asks the UI first; only when no UI element is under the pointer
// does it ask the raycasters, and the hit with the smallest depth wins.
#include <algorithm>
#include <span>

#include "platform/core/Math.h"

namespace engine {

class Node;

struct RaycastHit {
    Node* node = nullptr;
    float depth = 0;  // smaller is nearer the viewer
};

// Nodes whose subtrees the pointer passes through, as if they were not there.
using PassOver = std::span<Node* const>;

inline bool passedOver(const Node* n, PassOver passOver) {
    return std::find(passOver.begin(), passOver.end(), n) != passOver.end();
}

class Raycaster {
public:
    virtual ~Raycaster() = default;
    // The object under a point in canvas pixels (origin bottom left, y up), if any, looking through
    // the subtrees of `passOver`.
    virtual bool raycast(Vec2 screenPoint, RaycastHit& hit, PassOver passOver) = 0;
};

}  // namespace engine
