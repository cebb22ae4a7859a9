/*
 * Turns the sprite's pixel size and pivot into a rectangle around the node's origin, then into
 * four canvas corners for DrawList::quad, so the node's rotation and scale carry over.
 */
#include "platform/render/SpriteRenderer.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    // The empty rectangle makes draw skip the sprite.
    if (!sprite || sprite->pixelsPerUnit <= 0) return {};
    float w = sprite->width / sprite->pixelsPerUnit, h = sprite->height / sprite->pixelsPerUnit;
    // A 200 x 100 sprite at 100 pixels per unit with pivot (0.5, 0.5) gives {-1, -0.5, 2, 1}.
    return {-sprite->pivot.x * w, -sprite->pivot.y * h, w, h};
}

void SpriteRenderer::draw(DrawList& list, const Affine& toScreen) {
    Rect r = localBounds();
    if (r.w <= 0 || r.h <= 0 || color.a <= 0) return;
    // The node's own matrix applies first, then the one to the canvas.
    Affine m = toScreen * node().localToWorld();
    Vec2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}),
                       m.apply({r.x + r.w, r.y})};
    // A negative texture extent mirrors the picture.
    Rect uv{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    list.quad(sprite, corners, color, uv);
}

void SpriteRenderer::inspect(nlohmann::json& node) const {
    node["sprite"] = sprite ? nlohmann::json(sprite->path) : nlohmann::json();
}

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
    t.field("sprite", &SpriteRenderer::sprite);
    t.field("color", &SpriteRenderer::color);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("flipY", &SpriteRenderer::flipY);
    t.field("sortingOrder", &SpriteRenderer::order);
}

ENGINE_REGISTER_COMPONENT(SpriteRenderer)

}  // namespace engine
