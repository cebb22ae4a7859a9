/*
 * Limits what is drawn below a node and tests points against the same kind of shape. draw opens a
 * clip or mask on the draw list and drawAfterChildren closes it, so the children must be drawn
 * between the two calls.
 */
#include "platform/ui/Mask.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Image.h"

namespace engine {

bool Mask::containsLocal(Vec2 local) const {
    if (!node().localRect().contains(local)) return false;
    // Only the picture's shape counts: a place in the mask's picture that is see-through hides.
    const Image* image = node().get<Image>();
    // Any alpha above zero counts as inside, however faint.
    if (image && image->sprite) return image->alphaAtLocal(local) > 0;
    return true;
}

void Mask::draw(DrawList& list, const Affine& toScreen) {
    Affine m = toScreen * node().localToWorld();
    Rect r = node().localRect();
    Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}), m.apply({r.x + r.w, r.y})};
    const Image* image = node().get<Image>();
    // A clip is an upright rectangle, so a turned node needs the mask even without a picture.
    bool axisAligned = approximately(c[0].x, c[1].x) && approximately(c[0].y, c[3].y);
    if ((!image || !image->sprite) && axisAligned)
        list.pushClip({std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y)});
    else
        list.pushMask(image ? image->sprite : Sprite{}, c);
    pushed_ = true;
}

void Mask::drawAfterChildren(DrawList& list) {
    // Keeps each pop matched to a push when draw has not run.
    if (!pushed_) return;
    list.pop();
    pushed_ = false;
}

void Mask::describe(TypeBuilder<Mask>& t) { t.field("showMaskGraphic", &Mask::showMaskGraphic); }

ENGINE_REGISTER_COMPONENT(Mask)

}  // namespace engine
