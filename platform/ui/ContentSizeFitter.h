#pragma once
// Sizes the node to what its content asks for along the chosen axes: the preferred size of its
// layout group, or of its text. A scroll view's content grows with the rows added to it this way.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/EnumField.h"

namespace engine {

class ContentSizeFitter : public Component {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class Fit { Unconstrained, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void fit();
    void onEnable() override;
    void onDisable() override;
    static void describe(TypeBuilder<ContentSizeFitter>& t);
};

}  // namespace engine

ENGINE_ENUM_FIELD(engine::ContentSizeFitter::Fit, "Unconstrained", "PreferredSize")
