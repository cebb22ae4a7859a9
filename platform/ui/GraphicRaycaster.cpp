/*
 * Finds the UI node under a point by walking the trees in reverse draw order and stopping at the
 * first hit. raycast tries the canvases from last to first through raycastTree, which seeds the
 * recursive hitNode with the parent's transform and size. hitNode gathers a node's mask and
 * graphics, asks its children, and tests its own graphics last.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiRole.h"

namespace engine {

namespace {
// The node's matrix and size are built from its parent's on the way down, and only for nodes that
// can catch the pointer or have children.
Node* hitNode(Node& n, const Affine& parentWorld, Vec2 parentSize, Vec2 p, PassOver passOver) {
    if (!n.activeSelf() || !n.alive() || passedOver(&n, passOver)) return nullptr;
    const Graphic* graphics[4];
    int graphicCount = 0;
    const Mask* mask = nullptr;
    for (auto& c : n.components()) {
        unsigned role = uiRoleOf(*c);
        if (role == kNoUiRole || !c->enabled() || !c->alive()) continue;
        // Gives up the node and its whole subtree, wherever the group stands among the components;
        // a disabled group was already skipped above.
        if (role & kCanvasGroupRole && !static_cast<const CanvasGroup*>(c.get())->blocksRaycasts) return nullptr;
        if (role & kMaskRole && !mask) mask = static_cast<const Mask*>(c.get());
        if (role & kGraphicRole) {
            auto* g = static_cast<const Graphic*>(c.get());
            if (g->raycastTarget && graphicCount < 4) graphics[graphicCount++] = g;
        }
    }
    auto& children = n.children();
    if (graphicCount == 0 && children.empty()) return nullptr;
    const Affine world = parentWorld * n.localMatrixWithin(parentSize);
    const Vec2 size = n.sizeWithin(parentSize);
    Vec2 local{};
    bool haveLocal = false;
    // Tested before the children, so a point outside the mask rules out the subtree as well as
    // this node.
    if (mask) {
        local = world.inverse().apply(p);
        haveLocal = true;
        if (!mask->containsLocal(local)) return nullptr;
    }
    for (size_t i = children.size(); i-- > 0;)
        if (Node* hit = hitNode(*children[i], world, size, p, passOver)) return hit;
    if (graphicCount == 0) return nullptr;
    if (!haveLocal) local = world.inverse().apply(p);
    const Vec2 pivot = n.rectData().pivot;
    // The local origin is the pivot: size 200 x 100 with pivot (0.5, 0) gives x from -100 to 100
    // and y from 0 to 100.
    const Rect rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    for (int i = graphicCount; i-- > 0;)
        if (graphics[i]->hitTest(local, rect)) return &n;
    return nullptr;
}
}  // namespace

Node* GraphicRaycaster::raycastTree(Node& root, Vec2 p, PassOver passOver) {
    // Masks and canvas groups above root are not consulted; without a parent the walk starts from
    // identity and a zero size.
    const Node* parent = root.parent();
    return hitNode(root, parent ? parent->localToWorld() : Affine{}, parent ? parent->size() : Vec2{}, p, passOver);
}

bool GraphicRaycaster::raycast(Vec2 p, RaycastHit& hit, PassOver passOver) {
    auto canvases = Canvas::inDrawOrder();
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* c = canvases[i];
        if (!c->isActiveAndEnabled()) continue;
        if (Node* n = raycastTree(c->node(), p, passOver)) {
            hit.node = n;
            hit.depth = 0;
            return true;
        }
    }
    // On a miss, hit is left untouched.
    return false;
}

}  // namespace engine
