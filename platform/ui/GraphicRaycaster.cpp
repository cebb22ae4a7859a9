#include "platform/ui/GraphicRaycaster.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace engine {

namespace {
Node* hitNode(Node& n, Vec2 p) {
    if (!n.activeSelf() || !n.alive()) return nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const Graphic* graphics[4];
    int graphicCount = 0;
    for (auto& c : n.components()) {
        if (!c->enabled() || !c->alive()) continue;
        Component* raw = c.get();
        if (!group) group = dynamic_cast<const CanvasGroup*>(raw);
        if (!mask) mask = dynamic_cast<const Mask*>(raw);
        if (auto* g = dynamic_cast<const Graphic*>(raw); g && g->raycastTarget && graphicCount < 4) graphics[graphicCount++] = g;
    }
    if (group && !group->blocksRaycasts) return nullptr;
    if (mask && !mask->contains(p)) return nullptr;
    auto& children = n.children();
    for (size_t i = children.size(); i-- > 0;)
        if (Node* hit = hitNode(*children[i], p)) return hit;
    if (graphicCount == 0) return nullptr;
    Vec2 local = n.inverseTransformPoint(p);
    for (int i = graphicCount; i-- > 0;)
        if (graphics[i]->hitTest(local)) return &n;
    return nullptr;
}
}  // namespace

Node* GraphicRaycaster::raycastTree(Node& root, Vec2 p) { return hitNode(root, p); }

bool GraphicRaycaster::raycast(Vec2 p, RaycastHit& hit) {
    auto canvases = Canvas::inDrawOrder();
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* c = canvases[i];
        if (!c->isActiveAndEnabled()) continue;
        if (Node* n = hitNode(c->node(), p)) {
            hit.node = n;
            hit.depth = 0;
            return true;
        }
    }
    return false;
}

}  // namespace engine
