#pragma once
// Lays the children out in one row, left to right.
#include "platform/ui/LinearLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LinearLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    static void describe(TypeBuilder<HorizontalLayoutGroup>& t) { describeLinear(t); }
};

}  // namespace engine
