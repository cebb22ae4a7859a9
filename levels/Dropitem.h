#pragma once
// The place of an item in a tidy level, named like its item: accepts the matching item (in a
// Sequence level only the next one in order) and settles it there.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

class GameController;

class Dropitem : public engine::Component, public engine::IDropHandler {
    ENGINE_COMPONENT(Dropitem)
public:
    void onDrop(engine::PointerEventData& eventData) override;
    // Settles an accepted item on this place and counts it.
    void CollectingObj(engine::Node* CurObj);

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<Dropitem>& t);

private:
    engine::Weak<GameController> gameController;
    int sequence = 0;
    bool isTrancsperancy = false;
};
