#pragma once
// Collects a frame's draw list from the scene. World renderables (outside any canvas) come first, seen
// through the main camera, in sortingOrder then hierarchy order; then each canvas in its sortOrder
// (ties in hierarchy order), drawn in hierarchy order with drawAfterChildren after a node's children.
// Inactive nodes and disabled components draw nothing.
#include "platform/core/SceneManager.h"
#include "platform/render/DrawList.h"

namespace engine {

class RenderWalker {
public:
    static void collect(const SceneManager& scenes, DrawList& out);
    // What every renderable of the scene hands for work done ahead (Renderable::drawAhead), shown or not.
    static void collectAhead(const SceneManager& scenes, DrawList& out);
};

}  // namespace engine
