#pragma once
// A turning piece: each tap turns it by 30 degrees; the level is solved when every piece of the first
// item group stands at its target angle (pieces "0" to "5": 30, -30, 0, 0, -30, 30).
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"

class GameController;

class ClickRotate : public engine::Component, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(ClickRotate)
public:
    static inline bool isCompleted = false;
    static constexpr std::array<int, 6> kTargets{30, -30, 0, 0, -30, 30};

    // A piece's angle as whole degrees in (-180, 180], read the way the engine reports it.
    static int uprightDegrees(float eulerZ);

    void onPointerClick(engine::PointerEventData& eventData) override;
    void completion();

    void start() override;
    static void describe(engine::TypeBuilder<ClickRotate>& t);

private:
    bool allInPlace() const;

    float Angle = 0;
    std::array<int, 6> Angles = kTargets;
    engine::Weak<GameController> gameController;
    engine::Weak<engine::Node> child_Ref;
};
