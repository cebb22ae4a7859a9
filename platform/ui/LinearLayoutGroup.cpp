/*
 * Works out the size and placing of children in a single line along mainAxis_, with the other axis
 * handled separately for each child. preferredSize adds up the sizes the children have now, while
 * arrange first settles every main size and then walks a running position through them.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {
float along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

Vec2 LinearLayoutGroup::preferredSize() const {
    std::vector<Node*> children = layoutChildren();
    float main = 0, cross = 0;
    const int crossAxis = 1 - mainAxis_;
    for (Node* c : children) {
        Vec2 s = c->size();
        main += along(s, mainAxis_);
        cross = std::max(cross, along(s, crossAxis));
    }
    // There is one gap fewer than children; the check keeps the unsigned count from wrapping below
    // zero.
    if (!children.empty()) main += spacing * float(children.size() - 1);
    Vec2 size = mainAxis_ == 0 ? Vec2{main, cross} : Vec2{cross, main};
    return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void LinearLayoutGroup::arrange() {
    std::vector<Node*> children = layoutChildren();
    if (children.empty()) return;
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const int crossAxis = 1 - mainAxis_;
    const Vec2 size = node().size();
    const float innerMain = mainAxis_ == 0 ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    const float innerCross = crossAxis == 0 ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    const float n = float(children.size());
    const float gaps = spacing * (n - 1);

    std::vector<float> mainSizes;
    float total = gaps;
    for (Node* c : children) {
        float s = along(c->size(), mainAxis_);
        // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each; gaps wider than the
        // group give 0, not a negative size.
        if (controls(mainAxis_) && expands(mainAxis_)) s = std::max(0.0f, (innerMain - gaps) / n);
        mainSizes.push_back(s);
        total += s;
    }
    // Force-expanding without size control gives each child an equal share of the spare room.
    const float spare = !controls(mainAxis_) && expands(mainAxis_) ? std::max(0.0f, innerMain - total) / n : 0;
    // Spare room fills the line, so it starts at the padding; otherwise the whole block is
    // aligned.
    float position = spare > 0 ? (mainAxis_ == 0 ? padding.left : padding.top) : blockStart(mainAxis_, total);
    for (size_t i = 0; i < children.size(); ++i) {
        Node& c = *children[i];
        float slot = mainSizes[i] + spare;
        // The child is aligned inside its slot: two children of 50 in 300 without spacing have
        // slots of 150, so centred ones start at 50 and 200.
        placeChild(c, mainAxis_, position + (slot - mainSizes[i]) * alignment(mainAxis_), mainSizes[i]);
        position += slot + spacing;

        float crossSize = controls(crossAxis) ? innerCross : along(c.size(), crossAxis);
        placeChild(c, crossAxis, blockStart(crossAxis, crossSize), crossSize);
    }
}

}  // namespace engine
