#pragma once
// The area remover of the third removal tool: each time its object is activated (moved onto the
// tapped fruit) it removes the fruits its collider overlaps, at most ten of them.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class DestroyOnClick : public engine::Component {
    ENGINE_COMPONENT(DestroyOnClick)
public:
    static constexpr int kMaxResults = 10;

    void onEnable() override;
    static void describe(engine::TypeBuilder<DestroyOnClick>&) {}
};
