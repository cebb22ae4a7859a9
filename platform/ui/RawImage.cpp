#include "platform/ui/RawImage.h"

namespace engine {

void RawImage::drawGraphic(DrawList& list, const Affine& m, Color c) {
    Rect r = node().localRect();
    Vec2 q[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}), m.apply({r.x + r.w, r.y})};
    // The draw list's texture rows run down from the top.
    list.quad(texture, q, c, {uvRect.x, 1 - uvRect.y - uvRect.h, uvRect.w, uvRect.h});
}

void RawImage::describe(TypeBuilder<RawImage>& t) {
    describeGraphic(t);
    t.field("texture", &RawImage::texture);
    t.field("uvRect", &RawImage::uvRect);
}

ENGINE_REGISTER_COMPONENT(RawImage)

}  // namespace engine
