#pragma once
// Lays the children out in one column, top to bottom.
#include "platform/ui/LinearLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LinearLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    static void describe(TypeBuilder<VerticalLayoutGroup>& t) { describeLinear(t); }
};

}  // namespace engine
