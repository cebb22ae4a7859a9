/*
 * Turns pointer events into a button's state, look and click. The pointer handlers only set the
 * pressed and hovered flags; a click goes through press, which checks that the button may act
 * before it runs onClick. Once a frame lateUpdate reads the same state and writes the graphic's
 * tint.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRole.h"

namespace engine {

Graphic* Button::graphic() const {
    if (targetGraphic) return targetGraphic.get();
    // The weak handle keeps the looked-up graphic, so the search of the node runs again only while
    // the handle is empty.
    if (!ownGraphic_) ownGraphic_.reset(findUiRole<Graphic>(node(), kGraphicRole));
    return ownGraphic_.get();
}

bool Button::isInteractable() const { return interactable && CanvasGroup::interactableAt(node()); }

void Button::press() {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

void Button::onPointerDown(PointerEventData&) {
    pressed_ = true;
    // isPressed needs both flags, so hover is set here in case no enter event came first.
    hovered_ = true;
}

void Button::onPointerUp(PointerEventData&) { pressed_ = false; }

void Button::onPointerClick(PointerEventData&) { press(); }

// The look follows the state once a frame, after the game changed it.
void Button::lateUpdate() {
    Graphic* g = graphic();
    if (!g) return;
    if (!isInteractable()) g->stateTint = disabledColor;
    else g->stateTint = isPressed() ? pressedColor : Color::white();
}

void Button::onDisable() {
    pressed_ = hovered_ = false;
    // Without this reset the graphic would keep its last pressed or disabled tint.
    if (Graphic* g = graphic()) g->stateTint = Color::white();
}

void Button::inspect(nlohmann::json& out) const { out["onClick"] = onClick.names(); }

void Button::describe(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable);
    t.field("onClick", &Button::onClick);
    t.field("targetGraphic", &Button::targetGraphic);
    t.field("pressedColor", &Button::pressedColor);
    t.field("disabledColor", &Button::disabledColor);
    t.op("Press", &Button::press);
}

ENGINE_REGISTER_COMPONENT(Button)

}  // namespace engine
