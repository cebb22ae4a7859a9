#pragma once
// A control that runs its onClick when pressed and released on it. While pressed its graphic takes
// the pressed tint; while not interactable (itself or through a canvas group) it takes the disabled
// tint and ignores the pointer.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Inspectable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button : public Component,
               public Inspectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
    ENGINE_COMPONENT(Button)
public:
    bool interactable = true;
    UiEvent<> onClick;
    // The graphic that shows the press (the node's own graphic when not set).
    Weak<Graphic> targetGraphic;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isInteractable() const;
    bool isPressed() const { return pressed_ && hovered_; }
    // Runs onClick as a click would (when interactable).
    void press();

    void onPointerDown(PointerEventData&) override;
    void onPointerUp(PointerEventData&) override;
    void onPointerClick(PointerEventData&) override;
    void onPointerEnter(PointerEventData&) override { hovered_ = true; }
    void onPointerExit(PointerEventData&) override { hovered_ = false; }

    void lateUpdate() override;
    void onDisable() override;
    void inspect(nlohmann::json& node) const override;
    static void describe(TypeBuilder<Button>& t);

private:
    Graphic* graphic() const;
    mutable Weak<Graphic> ownGraphic_;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
