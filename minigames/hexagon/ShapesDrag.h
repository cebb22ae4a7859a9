#pragma once
// A shape on offer in the tray: dragged onto the board at full size, placed when every piece fits,
// otherwise sent back to its tray slot at half size; a tap turns it by its step (its tag, in degrees).
// Its drag and click events are bound to these operations in the shape's EventTrigger.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class Instantiation;
class RaycastingAndPlacing;

class ShapesDrag : public engine::Component {
    ENGINE_COMPONENT(ShapesDrag)
public:
    bool isDragging = false;
    bool isInHand = false;  // every piece found a place at the last drop
    engine::Weak<Instantiation> instantiation;
    engine::Vec3 tempPos;   // where the shape was when the drag began

    void BeginDrag();
    void Drag();
    void EndDrag();
    void OnClickRotation();

    // The turn one tap gives, read from the tag (0, with a log line, when the tag is no number).
    int rotationStep() const;
    std::vector<RaycastingAndPlacing*> pieces() const;

    static void describe(engine::TypeBuilder<ShapesDrag>& t);

private:
    // Shows on the board the cells the shape would fill if dropped now.
    void previewFit();
    void flyBack();
};
