/*
 * Runs one overlap query with its own collider whenever it is enabled and destroys the nodes
 * tagged "Fruit" among the results.
 */
#include "minigames/fruitmerge/DestroyOnClick.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

void DestroyOnClick::onEnable() {
    engine::Collider2D* area = get<engine::Collider2D>();
    engine::Physics2D* physics = engine::Physics2D::current();
    if (!area || !physics) return;
    std::array<engine::Collider2D*, kMaxResults> found{};
    engine::QueryFilter filter;
    // Triggers are left out so they cannot use up places in the fixed-size result array.
    filter.includeTriggers = false;
    const int count = physics->overlapCollider(*area, found, filter);
    for (int i = 0; i < count; ++i)
        if (found[size_t(i)]->node().compareTag("Fruit")) engine::destroy(&found[size_t(i)]->node());
}

ENGINE_REGISTER_COMPONENT(DestroyOnClick)
