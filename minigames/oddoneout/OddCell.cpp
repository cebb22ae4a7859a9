/*
 * Looks up the named parts of a grid cell through the component on its node. The static getters
 * share one null-tolerant lookup, so callers can pass a null node or one without the component and
 * get null back.
 */
#include "minigames/oddoneout/OddCell.h"

#include "platform/core/Node.h"

namespace {

const OddCell* of(const engine::Node* cell) { return cell ? cell->get<OddCell>() : nullptr; }

}  // namespace

engine::Node* OddCell::ring(const engine::Node* cell) { return of(cell) ? of(cell)->Ring.get() : nullptr; }
engine::Node* OddCell::content(const engine::Node* cell) { return of(cell) ? of(cell)->Content.get() : nullptr; }
engine::Node* OddCell::hitArea(const engine::Node* cell) { return of(cell) ? of(cell)->HitArea.get() : nullptr; }

bool OddCell::whole(const engine::Node* cell) { return ring(cell) && content(cell) && hitArea(cell); }

void OddCell::describe(engine::TypeBuilder<OddCell>& t) {
    t.field("Ring", &OddCell::Ring);
    t.field("Content", &OddCell::Content);
    t.field("HitArea", &OddCell::HitArea);
}

ENGINE_REGISTER_COMPONENT(OddCell)
