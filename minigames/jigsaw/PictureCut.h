#pragma once
// Cuts a cell's worth out of the puzzle picture: the part of the picture under a cell's rectangle,
// kept only where the cell's own shape is opaque. A cell then shows its part of the picture as one
// plain picture, in its hexagon, without clipping anything while it is drawn.
#include "platform/core/Math.h"
#include "platform/resources/Sprite.h"

class PictureCut {
public:
    // `whole` is where the picture lies and `part` the cell's rectangle (both in the same space);
    // `shape` gives the alpha (none: the whole rectangle). Null when there is no picture.
    static engine::Sprite cut(const engine::Sprite& picture, engine::Rect whole, engine::Rect part, const engine::Sprite& shape);
};
