#pragma once
// The picture a mini-game's result shows of how the player left it: the part of the screen a node
// covers (a board, a jar, a grid), read from the frame just drawn. Read it after
// `co_await engine::endOfFrame()`, so the frame is whole.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/resources/Sprite.h"

class ResultPicture {
public:
    // The result card's picture is 560 pixels square: nothing larger is kept.
    static constexpr int kMaxSide = 640;
    // Null (with a log line) when there is no screen to read: the result then shows no picture.
    static engine::Sprite of(const engine::Node& area);
    // An area of the canvas (canvas pixels, y up).
    static engine::Sprite ofArea(engine::Rect canvasArea);
    // The canvas area that holds every part (a board's shelves, say) with `margin` pixels around
    // them, kept on the canvas; empty when there is no part.
    static engine::Rect around(const std::vector<const engine::Node*>& parts, float margin);
    // The area grown on its shorter side towards a square, about its middle and within the canvas,
    // so that it fills the result card's square picture.
    static engine::Rect squared(engine::Rect area);
};
