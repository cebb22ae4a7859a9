/*
 * Each call appends one command to a single list, so the order of calls is the drawing order. A
 * command fills only the fields its kind uses and leaves the rest at their defaults. A pop does
 * not name the scope it closes, so callers must nest clips and masks and match each with one pop.
 */
#include "platform/render/DrawList.h"

namespace engine {

void DrawList::quad(const Sprite& texture, const Vec2 c[4], Color color, Rect uv) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.texture = texture;
    // uv y runs down the texture: the bottom edge of the quad takes the bottom of the texture rectangle.
    float u0 = uv.x, u1 = uv.x + uv.w, vTop = uv.y, vBottom = uv.y + uv.h;
    cmd.vertices = {{c[0], color, {u0, vBottom}}, {c[1], color, {u0, vTop}}, {c[2], color, {u1, vTop}},
                    {c[3], color, {u1, vBottom}}};
    // The two triangles share the diagonal from corner 0 to corner 2.
    cmd.indices = {0, 1, 2, 0, 2, 3};
    commands_.push_back(std::move(cmd));
}

void DrawList::triangles(const Sprite& texture, std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.texture = texture;
    cmd.vertices = std::move(vertices);
    cmd.indices = std::move(indices);
    commands_.push_back(std::move(cmd));
}

void DrawList::text(std::string text, const TextStyle& style, const Vec2 c[4], Vec2 boxSize, bool keep) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = std::move(text);
    cmd.style = style;
    for (int i = 0; i < 4; ++i) cmd.corners[i] = c[i];
    // Corners 0 to 3 span the bottom edge and 0 to 1 the left one, so (0, 0) and (200, 0) give
    // width 200. If either side of boxSize is not positive, both are measured from the corners.
    cmd.boxSize = boxSize.x > 0 && boxSize.y > 0 ? boxSize : Vec2{Vec2::distance(c[0], c[3]), Vec2::distance(c[0], c[1])};
    cmd.keep = keep;
    commands_.push_back(std::move(cmd));
}

void DrawList::pushClip(Rect clip) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::PushClip;
    cmd.clip = clip;
    commands_.push_back(std::move(cmd));
}

void DrawList::pushMask(const Sprite& shape, const Vec2 c[4]) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::PushMask;
    cmd.texture = shape;
    for (int i = 0; i < 4; ++i) cmd.corners[i] = c[i];
    commands_.push_back(std::move(cmd));
}

void DrawList::pop() {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Pop;
    commands_.push_back(std::move(cmd));
}

}  // namespace engine
