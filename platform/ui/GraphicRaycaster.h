#pragma once
// Finds the topmost UI graphic that catches the pointer at a point: canvases from the top of the draw
// order down, within a canvas the last drawn first (children after their parents, later siblings
// over earlier ones). Inactive nodes, disabled graphics, graphics with raycastTarget off, subtrees of
// a canvas group that does not block raycasts, points outside a mask and see-through pixels below an
// image's alpha threshold are passed over.
#include "platform/input/Raycaster.h"

namespace engine {

class GraphicRaycaster : public Raycaster {
public:
    bool raycast(Vec2 screenPoint, RaycastHit& hit, PassOver passOver) override;
    // The topmost graphic's node under the point within one subtree, or null.
    static Node* raycastTree(Node& root, Vec2 screenPoint, PassOver passOver = {});
};

}  // namespace engine
