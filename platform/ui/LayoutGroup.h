#pragma once
// The base of the layout groups: they place their active children inside their rectangle (less the
// padding) in the frame's layout stage. A group that is switched off leaves its children where they
// were last placed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/EnumField.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Where the children sit as a block inside the group.
enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Places the children now.
    virtual void arrange() = 0;
    // The size that holds every child with the padding (what a content size fitter asks for).
    virtual Vec2 preferredSize() const = 0;

    void onEnable() override;
    void onDisable() override;

    template <class C>
    static void describeLayout(TypeBuilder<C>& t) {
        t.field("padding", &LayoutGroup::padding);
        t.field("childAlignment", &LayoutGroup::childAlignment);
    }

protected:
    std::vector<Node*> layoutChildren() const;
    // 0 for left / upper, 0.5 for centre / middle, 1 for right / lower, along axis 0 (x) or 1 (y).
    float alignment(int axis) const;
    // Where a block of `required` pixels starts along an axis, measured from the left or the top.
    float blockStart(int axis, float required) const;
    // Places a child along one axis: `position` from the group's left (axis 0) or top (axis 1).
    void placeChild(Node& child, int axis, float position, float size) const;
};

template <>
struct FieldCodec<Padding> {
    // [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}
    static bool read(const Json& j, Padding& v, LoadContext&, std::string& e);
    static Json write(const Padding& v, SaveContext&) { return Json::array({v.left, v.right, v.top, v.bottom}); }
};

}  // namespace engine

ENGINE_ENUM_FIELD(engine::Alignment, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                  "LowerLeft", "LowerCenter", "LowerRight")
