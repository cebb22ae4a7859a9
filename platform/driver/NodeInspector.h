#pragma once
// How the driver describes a node: {"path", "name", "tag", "active", "rect", "pivot", "angle",
// "components", ...} plus
// whatever its Inspectable components add ("text", "sprite", "onClick").
#include <nlohmann/json.hpp>

#include "platform/core/Node.h"

namespace engine {

class NodeInspector {
public:
    static nlohmann::ordered_json describe(const Node& node);
    // The node and, below "children", its whole subtree.
    static nlohmann::ordered_json describeTree(const Node& node);
    // On-screen bounds in driver pixels: a UI node's rectangle, or a world node's through the main camera.
    static Rect screenRect(const Node& node);
    // The same bounds in canvas pixels (y up), as a screen capture reads them.
    static Rect canvasRect(const Node& node);
    // Where the node's own point (its pivot) is on screen, in driver pixels.
    static Vec2 screenPivot(const Node& node);
};

}  // namespace engine
