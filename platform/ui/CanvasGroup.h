#pragma once
// Controls a whole UI subtree: its alpha multiplies into every graphic below, it can stop the
// subtree from catching the pointer, and it can make the controls below non-interactable.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace engine {

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    // Groups above this one do not apply to its subtree.
    bool ignoreParentGroups = false;

    // Product of the enabled groups' alphas from this node up.
    static float alphaAt(const Node& node);
    static bool interactableAt(const Node& node);

    static void describe(TypeBuilder<CanvasGroup>& t);
};

}  // namespace engine
