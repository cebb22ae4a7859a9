/*
 * Settles whether and in what colour a graphic is drawn, then leaves the geometry to drawGraphic.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiRole.h"

namespace engine {

Color Graphic::drawColor() const {
    Color c = color * stateTint;
    c.a *= CanvasGroup::alphaAt(node());
    return c;
}

void Graphic::draw(DrawList& list, const Affine& toScreen) {
    if (const Mask* m = findUiRole<const Mask>(node(), kMaskRole); m && !m->showMaskGraphic) return;
    Color c = drawColor();
    // A fully transparent graphic is skipped here, yet it can still catch the pointer.
    if (c.a <= 0) return;
    drawGraphic(list, toScreen * node().localToWorld(), c);
}

}  // namespace engine
