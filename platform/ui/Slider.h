#pragma once
// A value between min and max set by pressing or dragging along the slider. The fill rectangle
// stretches from the start to the value and the handle sits at the value; onValueChanged hears
// every change.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Slider : public Component,
               public IPointerDownHandler,
               public IDragHandler {
    ENGINE_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Weak<Node> fillRect;
    Weak<Node> handleRect;
    Direction direction = Direction::LeftToRight;
    bool interactable = true;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); tells the listeners when the value changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float v) { setValue(lerp(minValue, maxValue, v)); }
    bool isInteractable() const;

    void onPointerDown(PointerEventData& d) override;
    void onDrag(PointerEventData& d) override;
    void start() override { updateVisuals(); }
    static void describe(TypeBuilder<Slider>& t);

private:
    bool set(float v, bool notify);
    void updateVisuals();
    void setFromPointer(Vec2 screen);
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float value_ = 0;
};

}  // namespace engine

ENGINE_ENUM_FIELD(engine::Slider::Direction, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
