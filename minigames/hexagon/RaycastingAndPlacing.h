#pragma once
// One triangle piece of a shape: finds the empty cell under it and tells whether it fits there
// (the same orientation), and fills that cell when the whole shape is placed.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class DeleteShapes;

class RaycastingAndPlacing : public engine::Component {
    ENGINE_COMPONENT(RaycastingAndPlacing)
public:
    bool isPlaced = false;
    engine::Weak<engine::Node> targetObj;  // the empty cell under the piece
    float absolute = 0;                    // how far the piece's orientation is from the cell's
    float shapeAngle = 0;                  // the piece's orientation folded onto 0 or 180
    float targetAngle = 0;                 // the cell's orientation

    // Looks for an empty cell under the piece and whether the piece fits it.
    void Raycasting();
    // Folds a piece's rotation onto the cell orientations 0 and 180 (a triangle turned by 120 or
    // 240 points up again, one turned by 60 or 300 points down); other angles come back folded into [0, 360).
    static float MapingFunction(float shapeAngle);
    // The cell under the piece takes its picture and colour and counts as filled.
    void FillShapes();

    void awake() override;
    static void describe(engine::TypeBuilder<RaycastingAndPlacing>& t);

private:
    engine::Weak<DeleteShapes> deleteShapes;
};
