#pragma once
// A sorting bin: takes every DragSorting item of its own name; each sorted item counts as placed.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

class GameController;

class DropSorting : public engine::Component, public engine::IDropHandler {
    ENGINE_COMPONENT(DropSorting)
public:
    void onDrop(engine::PointerEventData& eventData) override;
    // Settles a sortable item of this bin's name in it and counts it.
    void sort(engine::Node& item);

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<DropSorting>& t);

private:
    // Where a newly sorted item comes to lie: fanned out from the bin's middle by what it holds.
    engine::Vec3 pileSpot(const engine::Node& item) const;

    engine::Weak<GameController> gameController;
    bool isTrancsperancy = false;
};
