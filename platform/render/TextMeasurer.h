#pragma once
// Measures text as the renderer will draw it. The window host provides the real one (the engine
// service TextMeasurer); without one, a rough estimate from character counts is used, which is
// good enough for layout in tests and on the headless host.
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Size in canvas pixels of `text` in `style` at `fontSize`, wrapped at maxWidth when the style
    // wraps (maxWidth <= 0: no limit).
    virtual Vec2 measure(std::string_view text, const TextStyle& style, float fontSize, float maxWidth) const = 0;

    // The service the engine provides, or the estimate.
    static const TextMeasurer& current();
    // Largest size from style.fontSize down to style.minSize at which text fits in box.
    static float fittedFontSize(std::string_view text, const TextStyle& style, Vec2 box);
};

// Every character (code point) half an em wide, lines 1.2 em high; words wrap at spaces.
class EstimatedTextMeasurer : public TextMeasurer {
public:
    Vec2 measure(std::string_view text, const TextStyle& style, float fontSize, float maxWidth) const override;
};

}  // namespace engine
