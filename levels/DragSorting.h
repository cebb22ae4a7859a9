#pragma once
// A sortable item: several share a category name, and a bin of that name (DropSorting) takes every
// one of them. A sorted item is renamed "Placed"; picked up again it takes back its own category.
// Also the cloth that wipes buttons (ButtonScript reads `isdragging`).
#include <string>

#include "levels/ItemGrip.h"
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"

class DropSorting;
class GameController;

class DragSorting : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IDropHandler {
    ENGINE_COMPONENT(DragSorting)
public:
    bool isdragging = false;
    bool isrotaion = true;

    // The category the item was created with (its name while it is loose).
    const std::string& category() const { return category_; }
    // The bin it was sorted into; a tap without a drag leaves it there.
    void sortedInto(DropSorting& bin);
    // Lies sorted in that bin.
    bool isIn(const DropSorting& bin) const { return sortedIn.get() == &bin && node().name() == "Placed"; }
    // A bin refused it: back into the bin it was taken from, or back to where it was picked up.
    void refused();

    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;
    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    // A sorted item lies on its bin: an item dropped on the pile is dropped on the bin.
    void onDrop(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<DragSorting>& t);

private:
    bool playing() const;

    engine::Weak<engine::CanvasGroup> canvasGroup;
    engine::Weak<GameController> gameController;
    int SiblingIndex = 0;
    bool isTrancsperancy = false;
    ItemGrip grip;
    // Kept from creation: play reorders the item root, so the node at the item's old position may
    // bear another category by the time a sorted item is taken out again.
    std::string category_;
    engine::Weak<DropSorting> sortedIn;
    bool dragged = false;
};
