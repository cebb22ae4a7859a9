#include "minigames/hexagon/FitSearch.h"

#include <limits>

#include "minigames/hexagon/RaycastingAndPlacing.h"
#include "minigames/hexagon/ShapesDrag.h"

using namespace engine;

namespace {

// Whether every piece lies on an empty cell of its orientation with the shape where it is.
bool fitsHere(const std::vector<RaycastingAndPlacing*>& pieces) {
    for (auto* piece : pieces) {
        piece->Raycasting();
        if (!piece->isPlaced) return false;
    }
    return true;
}

// The nearest spot, as the shape is turned, where it fits with piece 0 on an empty cell no farther
// than `reach` from where piece 0 is; the shape is left where it was.
bool nearestFit(Node& shape, const std::vector<RaycastingAndPlacing*>& pieces, const std::vector<Weak<Node>>& cells,
                float reach, Vec3& bestOffset) {
    const Vec3 start = shape.position();
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (auto& weak : cells) {
        Node* cell = weak.get();
        if (!cell || !cell->compareTag("uncolored")) continue;
        Vec3 offset = cell->position() - pieces[0]->node().position();
        offset.z = 0;
        const float distance = offset.length();
        if (distance > reach || distance >= best) continue;
        shape.setPosition(start + offset);
        if (fitsHere(pieces)) {
            found = true;
            best = distance;
            bestOffset = offset;
        }
        shape.setPosition(start);
    }
    return found;
}

// The distance between the centres of two neighbouring cells of the board.
float cellSpacing(const std::vector<Weak<Node>>& cells) {
    float spacing = std::numeric_limits<float>::max();
    const Node* first = cells.empty() ? nullptr : cells[0].get();
    if (!first) return 0;
    for (size_t i = 1; i < cells.size(); ++i)
        if (const Node* cell = cells[i].get()) {
            Vec3 d = cell->position() - first->position();
            d.z = 0;
            if (d.length() > 0.01f) spacing = std::min(spacing, d.length());
        }
    return spacing == std::numeric_limits<float>::max() ? 0 : spacing;
}

}  // namespace

bool FitSearch::fitsSomewhere(Node& shape, const std::vector<Weak<Node>>& cells) {
    auto* drag = shape.get<ShapesDrag>();
    if (!drag) return false;
    const auto pieces = drag->pieces();
    if (pieces.empty()) return false;
    const int step = drag->rotationStep();
    const int turns = step > 0 ? (360 + step - 1) / step : 1;

    const Vec3 scale = shape.localScale(), angles = shape.localEulerAngles();
    shape.setLocalScale(Vec3::one());  // held at full size, as a drop is made
    bool found = false;
    Vec3 offset;
    for (int turn = 0; turn < turns && !found; ++turn) {
        Vec3 e = angles;
        e.z = wrapDegrees(angles.z + float(turn * step));
        shape.setLocalEulerAngles(e);
        found = nearestFit(shape, pieces, cells, std::numeric_limits<float>::max(), offset);
    }
    shape.setLocalScale(scale);
    shape.setLocalEulerAngles(angles);
    return found;
}

bool FitSearch::moveToNearestFit(Node& shape, const std::vector<Weak<Node>>& cells) {
    auto* drag = shape.get<ShapesDrag>();
    if (!drag) return false;
    const auto pieces = drag->pieces();
    if (pieces.empty()) return false;
    // A neighbouring cell's centre lies about half a cell's width away.
    constexpr float kReachInSpacings = 1.2f;
    Vec3 offset;
    if (!nearestFit(shape, pieces, cells, kReachInSpacings * cellSpacing(cells), offset)) return false;
    shape.setPosition(shape.position() + offset);
    return true;
}
