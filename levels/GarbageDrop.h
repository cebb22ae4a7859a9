#pragma once
// A throwing bin: items of its name vanish into it; it counts as one placement once it holds
// `Totalchilds` children (any it has from the start included).
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

class GameController;

class GarbageDrop : public engine::Component, public engine::IDropHandler {
    ENGINE_COMPONENT(GarbageDrop)
public:
    void onDrop(engine::PointerEventData& eventData) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<GarbageDrop>& t);

    int totalChilds() const { return Totalchilds; }

private:
    engine::Weak<GameController> gameController;
    int Totalchilds = 0;
};
