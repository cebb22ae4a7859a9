#pragma once
// A picture on the canvas: drawn whole (simple), nine-sliced from the picture's borders (sliced),
// or partly (filled: horizontal, vertical or radial 360 by fillAmount). Without a picture it is a
// plain quad of its colour. The pointer test can ignore see-through parts of the picture.
#include "platform/core/Inspectable.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Graphic.h"
#include "platform/resources/SpriteField.h"

namespace engine {

class Image : public Graphic, public Inspectable {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial 0 bottom, 1 right, 2 top, 3 left.
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1, RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool fillCenter = true;             // sliced: draw the middle
    float pixelsPerUnitMultiplier = 1;  // sliced: borders shrink as this grows
    bool preserveAspect = false;
    // The pointer hits only where the picture's alpha is at least this (0: the whole rectangle).
    float alphaHitTestMinimumThreshold = 0;

    // Where the picture is drawn in local space (the rectangle, fitted to the picture's aspect when asked).
    Rect drawRect() const { return fitted(node().localRect()); }
    // The picture's alpha under a local point (1 without a picture; 0 outside the drawn picture).
    float alphaAtLocal(Vec2 local) const { return alphaAtLocal(local, node().localRect()); }
    using Graphic::hitTest;
    bool hitTest(Vec2 local, const Rect& rect) const override;
    // Sizes the rectangle to the picture's pixels.
    void setNativeSize();

    void inspect(nlohmann::json& node) const override;
    static void describe(TypeBuilder<Image>& t);

protected:
    void drawGraphic(DrawList& list, const Affine& toLocalScreen, Color color) override;

private:
    Rect fitted(Rect rect) const;
    float alphaAtLocal(Vec2 local, const Rect& rect) const;
    void drawSliced(DrawList& list, const Affine& m, Color color);
    void drawFilled(DrawList& list, const Affine& m, Color color);
    void drawRadial(DrawList& list, const Affine& m, Color color, Rect r);
};

}  // namespace engine

ENGINE_ENUM_FIELD(engine::Image::Type, "Simple", "Sliced", "Filled")
ENGINE_ENUM_FIELD(engine::Image::FillMethod, "Horizontal", "Vertical", "Radial360")
