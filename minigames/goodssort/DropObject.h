#pragma once
// A shelf of the goods-sort game: three places side by side, filled by the goods dropped on it. A
// drop lands on the place under the finger (or the first free one when that is taken); a full shelf
// sends the item back where it came from. Three goods of one kind sort the shelf: it bounces, its
// goods shake and can no longer be picked up.
//
// The shelf's children are exactly the goods standing on it; its horizontal layout group puts k
// goods on places 0 to k - 1 when the level is dealt, and again when the shelf is sorted.
//
// A later level may cover a shelf until a number of shelves are sorted (`opensAfter`): until then
// nothing is taken from it or dropped on it.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"

class GoodsSort;
class DragObject;

class DropObject : public engine::Component, public engine::IDropHandler {
    ENGINE_COMPONENT(DropObject)
public:
    static constexpr int kPlaces = 3;
    // Where the places begin along the shelf: a drop at local x below 100 aims at place 0, below 200
    // at place 1, anything further right at place 2.
    static constexpr float kPlaceWidth = 100;

    engine::Weak<GoodsSort> goodsSort;
    int opensAfter = 0;  // sorted shelves it waits for, covered (level data; 0: open from the start)
    // Local positions of the three places, set when the shelf starts.
    std::array<engine::Vec3, kPlaces> childs{};
    // Whether each place holds an item (false while the item taken from it is being dragged).
    std::array<bool, kPlaces> checkSlots{};
    engine::Weak<engine::Node> dropped;
    engine::Weak<DragObject> draggableItemScript;

    void onDrop(engine::PointerEventData& eventData) override;
    // Waits a frame (the item is this shelf's child by then), then places it by its position.
    engine::Routine Waitt();
    void checkDistance(engine::Vec3 pos);
    void Location(int index);
    // Puts the dropped item on the first free place, in the order 0, 1, 2.
    void Relocater();
    // Sorts the shelf when it holds three goods of one kind.
    void CheckSlots();

    // The place a drop at local x aims at (the nearest place for drops past the last one).
    static int aimedPlace(float localX);
    // The place an item dropped at this world point would take, or -1 when the shelf refuses it.
    int placeForDropAt(engine::Vec2 worldPoint) const;
    int itemCount() const { return int(node().childCount()); }
    bool isFull() const { return itemCount() >= kPlaces; }
    bool sorted() const { return isSorted; }
    // Still waiting for shelves to be sorted before it opens.
    bool covered() const;
    // The first free place, or -1.
    int firstFreePlace() const;

    void start() override;
    static void describe(engine::TypeBuilder<DropObject>& t);

private:
    bool isSorted = false;
};
