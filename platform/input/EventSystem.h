#pragma once
// Turns the frame's pointer events into UI events (a subsystem of the input stage).
//
// Per pointer:
//   down  the pointer enters what it hits; pointer down goes to the nearest pointer-down handler up
//         the hierarchy from the hit (or else the nearest click handler): the pressed element, which
//         also becomes the selection. The nearest drag handler up from the hit is noted as the
//         element a drag would move (pointerDrag) and hears initialize-potential-drag.
//   move  enter / exit follow the pointer (PointerEventData.pointerDrag tells what is held); once
//         the pointer is dragThreshold pixels from the press, begin drag goes to pointerDrag (and
//         a pressed element that is not the dragged one gets pointer up and no click), then drag
//         on every move.
//   up    what lies under the pointer is found first; then, in order: pointer up to the pressed
//         element; click to it when released on it; if a drag was going on, drop to the nearest
//         drop handler up from what lies under the pointer (a held item that stopped catching the
//         pointer does not hide what is beneath; nor does a loose thing lying there, a drag handler
//         with no drop handler above it, such as an item let go overlapping a target's edge; a
//         dimmer or any other plain graphic still catches the drop), then end drag to the dragged
//         element. Finally the
//         pointer leaves everything, as a finger does.
// The UI is asked first; world raycasters only when no UI element is hit.
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Handlers.h"
#include "platform/core/Input.h"
#include "platform/core/Subsystem.h"
#include "platform/input/Raycaster.h"

namespace engine {

class EventSystem : public Subsystem {
public:
    EventSystem();
    ~EventSystem() override;

    // The event system of the running engine, or null.
    static EventSystem* current();

    // Movement in canvas pixels before a press turns into a drag.
    float dragThreshold = 10;

    void processInput(Engine& engine) override;
    // Delivers one pointer event now (the host path goes through processInput).
    void handle(const InputEvent& e);

    // What catches the pointer at a point in canvas pixels: the topmost UI element, else the
    // nearest world hit.
    Node* raycast(Vec2 screenPoint, PassOver passOver = {});

    Node* currentSelected() const { return selected_.get(); }
    void setSelected(Node* node) { selected_.reset(node); }
    // The state of a pointer that is down (null when it is not).
    const PointerEventData* pointer(int pointerId = 0) const;
    bool isPointerOverUi(Vec2 screenPoint);

    // The UI layer hands over its raycaster (addUiSystems); without one only world raycasters answer.
    void setUiRaycaster(std::unique_ptr<Raycaster> ui) { ui_ = std::move(ui); }
    void addRaycaster(Raycaster* r) { raycasters_.push_back(r); }
    void removeRaycaster(Raycaster* r) { std::erase(raycasters_, r); }

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Weak<Node>> hovered;  // the entered element and its ancestors
    };
    void pointerDown(PointerState& s, Vec2 position);
    void pointerMove(PointerState& s, Vec2 position);
    void pointerUp(PointerState& s, Vec2 position);
    void updateHover(PointerState& s, Node* target);
    // The drop handler a release at the point reaches (see "up" above), or null.
    Node* dropTarget(Vec2 screenPoint);

    std::unique_ptr<Raycaster> ui_;
    std::vector<Raycaster*> raycasters_;
    std::map<int, PointerState> pointers_;
    Weak<Node> selected_;
};

}  // namespace engine
