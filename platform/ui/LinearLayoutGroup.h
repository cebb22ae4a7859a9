#pragma once
// Lays the children out in one row (horizontal) or one column (vertical), with spacing between them.
// Controlling a child's size along the row shares the row out equally when force-expanded; across
// the row it makes the child fill the group. Force-expanding without controlling sizes spreads the
// children over the row instead.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void arrange() override;
    Vec2 preferredSize() const override;

    template <class C>
    static void describeLinear(TypeBuilder<C>& t) {
        describeLayout(t);
        t.field("spacing", &LinearLayoutGroup::spacing);
        t.field("childControlWidth", &LinearLayoutGroup::childControlWidth);
        t.field("childControlHeight", &LinearLayoutGroup::childControlHeight);
        t.field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth);
        t.field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
        t.field("reverseArrangement", &LinearLayoutGroup::reverseArrangement);
    }

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    int mainAxis_;  // 0: a row, 1: a column
};

}  // namespace engine
