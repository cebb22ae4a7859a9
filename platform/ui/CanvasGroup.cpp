/*
 * Works out what the canvas groups on a node and above it add up to. Both queries walk from the
 * node to the root, nearest group first, and stop after a group that ignores its parents.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/ui/UiRole.h"

namespace engine {

float CanvasGroup::alphaAt(const Node& node) {
    float a = 1;
    for (const Node* n = &node; n; n = n->parent()) {
        const CanvasGroup* g = findUiRole<const CanvasGroup>(*n, kCanvasGroupRole);
        if (!g) continue;
        // Two nested groups at 0.5 give 0.25; the clamp keeps a value such as 2 from brightening
        // the subtree.
        a *= std::clamp(g->alpha, 0.0f, 1.0f);
        if (g->ignoreParentGroups) break;
    }
    return a;
}

bool CanvasGroup::interactableAt(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        const CanvasGroup* g = findUiRole<const CanvasGroup>(*n, kCanvasGroupRole);
        if (!g) continue;
        // Tested before ignoreParentGroups, because a group that ignores those above it still
        // applies itself.
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

void CanvasGroup::describe(TypeBuilder<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha);
    t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.field("interactable", &CanvasGroup::interactable);
    t.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

ENGINE_REGISTER_COMPONENT(CanvasGroup)

}  // namespace engine
