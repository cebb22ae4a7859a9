#pragma once
// A stain: every pass of the dragged cloth fades it by 0.1; it counts as cleaned once, when it is gone.
#include "platform/core/Component.h"
#include "platform/core/Handlers.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"

class GameController;

namespace FootPrintCleaning {

class CleaningStains : public engine::Component, public engine::IPointerEnterHandler {
    ENGINE_COMPONENT_NAMED(CleaningStains, "FootPrintCleaning.CleaningStains")
public:
    void onPointerEnter(engine::PointerEventData& eventData) override;

    void awake() override;
    void start() override;
    static void describe(engine::TypeBuilder<CleaningStains>& t);

private:
    engine::Weak<engine::Image> img;
    engine::Color imgColor;
    engine::Weak<GameController> gameController;
};

}  // namespace FootPrintCleaning
