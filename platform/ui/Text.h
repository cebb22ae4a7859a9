#pragma once
// A text on the canvas. It hands the renderer a text command over its rectangle; with best fit it
// picks the largest size from fontSize down to minSize at which the text fits.
#include <string>

#include "platform/core/Inspectable.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic, public Inspectable {
    ENGINE_COMPONENT(Text)
public:
    Text() { color = Color{0.2f, 0.2f, 0.2f, 1}; }

    std::string text;
    float fontSize = 48;
    bool bold = false;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10;
    Color outlineColor = Color::clear();
    float outlineWidth = 0;
    // Its picture stays ready while other scenes play, for a scene shown again and again (Home).
    bool keepReady = false;

    // The style handed to the renderer (best fit already applied to fontSize).
    TextStyle style() const;
    // Size the text takes at its font size, wrapped at the rectangle's width when it wraps.
    Vec2 preferredSize() const;

    // Its text command as drawn at rest, shown or not (so its picture can be drawn before it shows).
    void drawAhead(DrawList& list) override;

    void inspect(nlohmann::json& node) const override;
    static void describe(TypeBuilder<Text>& t);

protected:
    void drawGraphic(DrawList& list, const Affine& toLocalScreen, Color color) override;

private:
    TextStyle baseStyle() const;
    // Best fit measures several sizes; it is redone only when the text, style or box change.
    struct FitCache {
        std::string text;
        float fontSize = -1, minSize = -1;
        bool bold = false, wrap = false;
        Vec2 box;
        float result = 0;
    };
    mutable FitCache fit_;
};

}  // namespace engine

ENGINE_ENUM_FIELD(engine::TextAlign, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")
