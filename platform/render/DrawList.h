#pragma once
// What renderable components hand to the renderer each frame: textured, coloured triangles in canvas
// pixels (1080 x 1920, origin bottom left, y up), texts to rasterise, and clip/mask scopes.
// The renderer batches consecutive triangles of the same texture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/resources/Sprite.h"

namespace engine {

struct Vertex {
    Vec2 position;  // canvas pixels
    Color color;
    Vec2 uv;        // 0..1 over the whole texture
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
    float fontSize = 48;
    bool bold = false;
    Color color = Color::black();
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    // Shrink the size until the text fits its box, but not below minSize.
    bool bestFit = false;
    float minSize = 10;
    Color outlineColor = Color::clear();
    float outlineWidth = 0;
};

struct DrawCommand {
    enum class Kind { Triangles, Text, PushClip, PushMask, Pop } kind = Kind::Triangles;
    // Triangles: an empty texture draws plain colour.
    Sprite texture;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // Text: the box is the node's rectangle as four corners (bottom left, top left, top right, bottom right).
    // boxSize is the rectangle's own size, in which the text is laid out at style.fontSize; the corners may
    // be scaled and rotated from it (a punch-scaled label grows as a picture, it does not reflow).
    std::string text;
    TextStyle style;
    Vec2 corners[4];
    Vec2 boxSize;
    // Text: its picture stays ready for when the scene is shown again (see TextCache).
    bool keep = false;
    // PushClip: axis-aligned clip rectangle. PushMask: children are clipped to `texture`'s alpha
    // drawn over `corners`.
    Rect clip;
};

class DrawList {
public:
    void clear() { commands_.clear(); }
    // A quad over four corners (bottom left, top left, top right, bottom right) with a texture rectangle.
    void quad(const Sprite& texture, const Vec2 corners[4], Color color, Rect uv = {0, 0, 1, 1});
    void triangles(const Sprite& texture, std::vector<Vertex> vertices, std::vector<uint32_t> indices);
    // boxSize defaults to the corners' own lengths (an unscaled box).
    void text(std::string text, const TextStyle& style, const Vec2 corners[4], Vec2 boxSize = {}, bool keep = false);
    void pushClip(Rect clip);
    void pushMask(const Sprite& shape, const Vec2 corners[4]);
    void pop();
    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
};

// A component that draws. World renderables (outside a canvas) are drawn first, through the main
// camera, in sortingOrder then hierarchy order; then each canvas in its sortOrder, in hierarchy order.
class Renderable {
public:
    virtual ~Renderable() = default;
    // `toScreen` maps this node's world space to canvas pixels (identity under a canvas).
    virtual void draw(DrawList& list, const Affine& toScreen) = 0;
    // Runs after the node's children were drawn (masks close their scope here).
    virtual void drawAfterChildren(DrawList&) {}
    // What it will show once shown, at rest and fully opaque, for work the renderer does before that
    // first frame (a closed panel's texts drawn ahead); most renderables hand nothing here.
    virtual void drawAhead(DrawList&) {}
    virtual int sortingOrder() const { return 0; }
};

// Marks the root of a screen-space UI tree.
class CanvasRoot {
public:
    virtual ~CanvasRoot() = default;
    virtual int sortOrder() const { return 0; }
};

}  // namespace engine
