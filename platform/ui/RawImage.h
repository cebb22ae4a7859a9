#pragma once
// A texture drawn over the rectangle through a texture rectangle (fractions of the texture, x right
// and y up from the bottom left); moving the rectangle scrolls the picture, and a rectangle that
// reaches past the texture's edge repeats the texture there.
#include "platform/ui/Graphic.h"
#include "platform/resources/SpriteField.h"

namespace engine {

class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    Sprite texture;
    Rect uvRect{0, 0, 1, 1};

    static void describe(TypeBuilder<RawImage>& t);

protected:
    void drawGraphic(DrawList& list, const Affine& toLocalScreen, Color color) override;
};

}  // namespace engine
