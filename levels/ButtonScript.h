#pragma once
// A dirty button: each pass of the dragged cloth (a DragSorting item) over it shows the next, cleaner
// look after the one it shows; the pass that shows the clean (last) look counts it.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"

class GameController;
class ButtonCleaning;

class ButtonScript : public engine::Component, public engine::IPointerEnterHandler {
    ENGINE_COMPONENT(ButtonScript)
public:
    bool completed() const { return isCompleted; }
    int nextLook() const { return index; }

    void onPointerEnter(engine::PointerEventData& eventData) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<ButtonScript>& t);

private:
    // The look after the one the button shows (1 when it shows none of them).
    int lookAfterShown() const;

    int index = 1;
    engine::Weak<engine::Image> img;
    engine::Weak<GameController> gameController;
    engine::Weak<ButtonCleaning> buttonCleaning;
    bool isCompleted = false;
    bool isDragging = false;
};
