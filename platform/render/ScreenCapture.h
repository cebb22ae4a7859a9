#pragma once
// Screen capture and PNG encoding, as sharing and the automation driver use them.
//   captureToFile  the frame being made is written to a PNG file once it is fully drawn (in the
//                  end-of-frame stage); `written` then hears whether the file was written.
//   readScreen     the pixels of the current frame (the last one drawn), as a sprite.
//   readCanvasArea a rectangle of the 1080 x 1920 canvas (canvas pixels, y up) of that frame, as a
//                  sprite at most `maxSide` pixels on its longer side (a picture of a board, say).
//   encodePng / writePng  a sprite as PNG bytes or a file.
// The engine provides one as engine.find<ScreenCapture>() when a renderer is installed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/resources/Sprite.h"

namespace engine {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    using Written = std::function<void(bool written)>;
    virtual void captureToFile(std::string path, Written written = {}) = 0;
    virtual Sprite readScreen() = 0;
    // Null (with a log line) when the screen cannot be read or the area is empty.
    virtual Sprite readCanvasArea(Rect area, int maxSide) = 0;
    // The screen's size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Empty on failure (with a log line).
    virtual std::vector<uint8_t> encodePng(const Sprite& picture) = 0;
    // False on failure (with a log line); the file is written whole or not at all.
    virtual bool writePng(const Sprite& picture, const std::string& path) = 0;
};

}  // namespace engine
