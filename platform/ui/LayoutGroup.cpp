/*
 * Shared arithmetic behind the layout groups. It picks the children to place, turns alignment and
 * padding into a starting offset, and writes a child's anchors, size and position one axis at a
 * time. A group is on the layout system's list only between onEnable and onDisable.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/LayoutSystem.h"

namespace engine {

void LayoutGroup::onEnable() { LayoutSystem::track(this); }
void LayoutGroup::onDisable() { LayoutSystem::untrack(this); }

std::vector<Node*> LayoutGroup::layoutChildren() const {
    std::vector<Node*> out;
    for (auto& c : node().children())
        if (c->activeSelf() && c->alive()) out.push_back(c.get());
    return out;
}

float LayoutGroup::alignment(int axis) const {
    // The values run row by row, three to a row, so the remainder is the column and the quotient
    // the row: MiddleRight is 5, giving 1 on x and 0.5 on y.
    int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::blockStart(int axis, float required) const {
    Vec2 size = node().size();
    float available = axis == 0 ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    float start = axis == 0 ? padding.left : padding.top;
    // A block larger than the room makes the difference negative and overflows by alignment: 120
    // in 100, centred, starts 10 before the padding's edge.
    return start + (available - required) * alignment(axis);
}

void LayoutGroup::placeChild(Node& child, int axis, float position, float size) const {
    RectData& r = child.rectData();
    // Anchored to the group's top left corner; y runs up, so a position down from the top is negative.
    if (axis == 0) {
        r.anchorMin.x = r.anchorMax.x = 0;
        r.sizeDelta.x = size;
        // The anchored position is where the pivot goes: position 10, size 40 and pivot 0.5 give
        // 30.
        r.anchoredPosition.x = position + size * r.pivot.x;
    } else {
        r.anchorMin.y = r.anchorMax.y = 1;
        r.sizeDelta.y = size;
        // The pivot's y counts from the bottom, hence 1 - pivot.y from the top.
        r.anchoredPosition.y = -(position + size * (1 - r.pivot.y));
    }
}

bool FieldCodec<Padding>::read(const Json& j, Padding& v, LoadContext&, std::string& e) {
    if (j.is_array()) {
        float f[4] = {0, 0, 0, 0};
        if (!readFloats(j, f, 4, 4, e)) return false;
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    if (!j.is_object()) { e = "expected [left, right, top, bottom] or an object with those keys"; return false; }
    // Sides that are not named keep the value already in v.
    for (auto& [key, value] : j.items()) {
        float* slot = key == "left" ? &v.left : key == "right" ? &v.right : key == "top" ? &v.top : key == "bottom" ? &v.bottom : nullptr;
        if (!slot) { e = "unknown padding side \"" + key + "\""; return false; }
        if (!value.is_number()) { e = "padding " + key + ": expected a number"; return false; }
        *slot = value.get<float>();
    }
    return true;
}

}  // namespace engine
