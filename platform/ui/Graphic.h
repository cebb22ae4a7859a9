#pragma once
// The base of everything drawn on a canvas: a colour, whether it catches the pointer, and the
// alpha of the canvas groups above it. Derived types build their geometry in drawGraphic.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/render/DrawList.h"

namespace engine {

class Graphic : public Component, public Renderable {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplied into the colour by a control's press and disabled looks; not scene data.
    Color stateTint = Color::white();

    // Colour as drawn: colour x state tint, alpha x the canvas groups above.
    Color drawColor() const;
    // Whether a point in this node's local space falls on the graphic (the pointer test); `rect` is
    // the node's local rectangle.
    virtual bool hitTest(Vec2 local, const Rect& rect) const { return rect.contains(local); }
    bool hitTest(Vec2 local) const { return hitTest(local, node().localRect()); }

    void draw(DrawList& list, const Affine& toScreen) final;

    template <class C>
    static void describeGraphic(TypeBuilder<C>& t) {
        t.field("color", &Graphic::color);
        t.field("raycastTarget", &Graphic::raycastTarget);
    }

protected:
    // `toLocalScreen` maps this node's local space to canvas pixels.
    virtual void drawGraphic(DrawList& list, const Affine& toLocalScreen, Color color) = 0;
};

}  // namespace engine
