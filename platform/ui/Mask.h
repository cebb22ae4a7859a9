#pragma once
// Clips the node's children to the shape of the node's graphic: drawing, and the pointer (a point
// outside the mask reaches nothing below it). An image with a picture masks by the picture's alpha;
// a plain one by its rectangle.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/render/DrawList.h"

namespace engine {

class Mask : public Component, public Renderable {
    ENGINE_COMPONENT(Mask)
public:
    // Whether the mask's own graphic is drawn too.
    bool showMaskGraphic = true;

    // Whether a point in world space (canvas pixels under a canvas) lies inside the mask.
    bool contains(Vec2 world) const { return containsLocal(node().inverseTransformPoint(world)); }
    // The same for a point in the node's local space.
    bool containsLocal(Vec2 local) const;

    void draw(DrawList& list, const Affine& toScreen) override;
    void drawAfterChildren(DrawList& list) override;
    static void describe(TypeBuilder<Mask>& t);

private:
    bool pushed_ = false;
};

}  // namespace engine
