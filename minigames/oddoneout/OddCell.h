#pragma once
// One cell of an odd-one-out grid, on the cell templates of the scene: the ring drawn round it once
// found, its content (a letter's text or a picture) and the hit area that catches the tap.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class OddCell : public engine::Component {
    ENGINE_COMPONENT(OddCell)
public:
    engine::Weak<engine::Node> Ring;
    engine::Weak<engine::Node> Content;
    engine::Weak<engine::Node> HitArea;

    // The parts of `cell`, or null when it is not a whole cell.
    static engine::Node* ring(const engine::Node* cell);
    static engine::Node* content(const engine::Node* cell);
    static engine::Node* hitArea(const engine::Node* cell);
    // A template the grid can be built from: it names all three parts.
    static bool whole(const engine::Node* cell);

    static void describe(engine::TypeBuilder<OddCell>& t);
};
