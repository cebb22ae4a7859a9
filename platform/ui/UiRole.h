#pragma once
// What a component is to the UI (a graphic, a mask, a canvas group), found once per concrete type.
// Hit tests, group alpha and control states ask this for every component they pass, far more often
// than a cast would be cheap.
#include "platform/core/Component.h"

namespace engine {

enum UiRole : unsigned { kNoUiRole = 0, kGraphicRole = 1, kMaskRole = 2, kCanvasGroupRole = 4 };

unsigned uiRoleOf(const Component& c);

// The node's first enabled, alive component with the role (as T), or null.
template <class T>
T* findUiRole(const Node& n, UiRole role) {
    for (auto& c : n.components())
        if ((uiRoleOf(*c) & role) && c->enabled() && c->alive()) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace engine
