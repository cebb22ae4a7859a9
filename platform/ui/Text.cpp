/*
 * Turns the label's fields into a text style and hands it to the draw list as one command over the
 * node's rectangle. Drawing goes through style(), which may swap in a fitted font size, while
 * preferredSize() measures with the plain style and so ignores best fit. The last fitted size is
 * kept in the component between calls.
 */
#include "platform/ui/Text.h"

#include "platform/render/TextMeasurer.h"

namespace engine {

TextStyle Text::baseStyle() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.bold = bold;
    s.color = color;
    s.align = alignment;
    s.wrap = wrap;
    s.minSize = minSize;
    s.outlineColor = outlineColor;
    s.outlineWidth = outlineWidth;
    return s;
}

TextStyle Text::style() const {
    TextStyle s = baseStyle();
    if (!bestFit) return s;
    Vec2 box = node().size();
    if (fit_.text != text || fit_.fontSize != fontSize || fit_.minSize != minSize || fit_.bold != bold ||
        fit_.wrap != wrap || !(fit_.box == box)) {
        // Filled in the order FitCache declares its members, so a new key has to be added there,
        // in the test above and here.
        fit_ = {text, fontSize, minSize, bold, wrap, box, TextMeasurer::fittedFontSize(text, s, box)};
    }
    s.fontSize = fit_.result;
    return s;
}

Vec2 Text::preferredSize() const {
    TextStyle s = baseStyle();
    return TextMeasurer::current().measure(text, s, fontSize, wrap ? node().size().x : 0);
}

void Text::drawGraphic(DrawList& list, const Affine& m, Color c) {
    if (text.empty()) return;
    TextStyle s = style();
    s.color = c;
    // The outline fades with the fill: a colour alpha of 0.8 drawn at 0.4 halves the outline's
    // alpha. A zero alpha divides by 1 instead.
    s.outlineColor.a *= c.a / (color.a > 0 ? color.a : 1);
    Rect r = node().localRect();
    Vec2 q[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}), m.apply({r.x + r.w, r.y})};
    list.text(text, s, q, {r.w, r.h}, keepReady);  // the box's own size: a scaled label grows instead of reflowing
}

void Text::drawAhead(DrawList& list) { drawGraphic(list, Affine{}, color); }

void Text::inspect(nlohmann::json& out) const { out["text"] = text; }

void Text::describe(TypeBuilder<Text>& t) {
    describeGraphic(t);
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("bold", &Text::bold);
    t.field("alignment", &Text::alignment);
    t.field("wrap", &Text::wrap);
    t.field("bestFit", &Text::bestFit);
    t.field("minSize", &Text::minSize);
    t.field("outlineColor", &Text::outlineColor);
    t.field("outlineWidth", &Text::outlineWidth);
}

ENGINE_REGISTER_COMPONENT(Text)

}  // namespace engine
