#include "minigames/hexagon/FitSearch.h"

#include "minigames/hexagon/RaycastingAndPlacing.h"
#include "minigames/hexagon/ShapesDrag.h"

using namespace engine;

bool FitSearch::fitsSomewhere(Node& shape, const std::vector<Weak<Node>>& cells) {
    auto* drag = shape.get<ShapesDrag>();
    if (!drag) return false;
    const auto pieces = drag->pieces();
    if (pieces.empty()) return false;
    const int step = drag->rotationStep();
    const int turns = step > 0 ? (360 + step - 1) / step : 1;

    const Vec3 position = shape.localPosition(), scale = shape.localScale(), angles = shape.localEulerAngles();
    shape.setLocalScale(Vec3::one());  // held at full size, as a drop is made
    bool found = false;
    for (int turn = 0; turn < turns && !found; ++turn) {
        Vec3 e = angles;
        e.z = wrapDegrees(angles.z + float(turn * step));
        shape.setLocalEulerAngles(e);
        for (auto& weak : cells) {
            Node* cell = weak.get();
            if (!cell || !cell->compareTag("uncolored")) continue;
            // Piece 0 on this cell's point, the others where the shape puts them.
            const Vec3 offset = cell->position() - pieces[0]->node().position();
            shape.setPosition(shape.position() + Vec3{offset.x, offset.y, 0});
            bool all = true;
            for (auto* piece : pieces) {
                piece->Raycasting();
                if (!(all = piece->isPlaced)) break;
            }
            if ((found = all)) break;
        }
    }
    shape.setLocalPosition(position);
    shape.setLocalScale(scale);
    shape.setLocalEulerAngles(angles);
    return found;
}
