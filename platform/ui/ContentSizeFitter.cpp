/*
 * Sizes a node to its content. While enabled the component is tracked by LayoutSystem, and fit
 * writes the preferred size into sizeDelta.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/Text.h"

namespace engine {

void ContentSizeFitter::onEnable() { LayoutSystem::track(this); }
void ContentSizeFitter::onDisable() { LayoutSystem::untrack(this); }

void ContentSizeFitter::fit() {
    Node& n = node();
    Vec2 preferred;
    // An enabled layout group wins over a text; with neither, the size stays as it is.
    if (const LayoutGroup* g = n.get<LayoutGroup>(); g && g->enabled()) preferred = g->preferredSize();
    else if (const Text* t = n.get<Text>()) preferred = t->preferredSize();
    else return;
    RectData& r = n.rectData();
    // Stretched anchors already give part of the size; sizeDelta adds the rest.
    Vec2 parentSize = n.parent() && n.parent()->hasRect() ? n.parent()->size() : Vec2{};
    // With anchors from 0 to 0.2 in a parent 1000 wide, 200 are already given, so a preferred 300
    // needs a sizeDelta of 100. Anchors that coincide leave the full 300.
    if (horizontalFit == Fit::PreferredSize) r.sizeDelta.x = preferred.x - parentSize.x * (r.anchorMax.x - r.anchorMin.x);
    if (verticalFit == Fit::PreferredSize) r.sizeDelta.y = preferred.y - parentSize.y * (r.anchorMax.y - r.anchorMin.y);
}

void ContentSizeFitter::describe(TypeBuilder<ContentSizeFitter>& t) {
    t.field("horizontalFit", &ContentSizeFitter::horizontalFit);
    t.field("verticalFit", &ContentSizeFitter::verticalFit);
}

ENGINE_REGISTER_COMPONENT(ContentSizeFitter)

}  // namespace engine
