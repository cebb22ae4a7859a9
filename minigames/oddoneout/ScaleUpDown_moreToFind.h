#pragma once
// Makes the remaining-count text ("2 more To Find") breathe while it shows, and hides it again after
// a few seconds (except in the scene "BonusLevel", where it stays).
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class ScaleUpDown_moreToFind : public engine::Component {
    ENGINE_COMPONENT(ScaleUpDown_moreToFind)
public:
    void onEnable() override;
    void onDisable() override;
    void disableSelf();
    static void describe(engine::TypeBuilder<ScaleUpDown_moreToFind>&) {}
};
