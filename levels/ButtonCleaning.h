#pragma once
// The level-wide part of a button-wiping level: gives the buttons their dirty starting looks and
// keeps to one finger while the level is on.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/SpriteField.h"

class ButtonCleaning : public engine::Component {
    ENGINE_COMPONENT(ButtonCleaning)
public:
    // The looks of a button from dirtiest to clean; 0 and 1 are the two dirty starting looks.
    std::vector<engine::Sprite> changingSprites;

    void onEnable() override;
    void onDisable() override;
    void start() override;
    static void describe(engine::TypeBuilder<ButtonCleaning>& t);

private:
    engine::Weak<engine::Node> buttonParent;
};
