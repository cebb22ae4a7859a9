#pragma once
// The first-visit lesson of odd one out, on the tutorial panel: a 3 x 3 grid in which cell 7 differs,
// and a hand that travels to it and taps. Tapping the odd cell saves that the lesson was seen, starts
// the game's clock and has the game build its first real grid.
#include <array>
#include <string>
#include <vector>

#include "minigames/oddoneout/OddOneOut.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/SpriteField.h"
#include "platform/ui/Image.h"

class OddOneOutTutorial : public engine::Component {
    ENGINE_COMPONENT(OddOneOutTutorial)
public:
    static const std::array<const char*, 6> alphaLetters;
    static const std::array<const char*, 6> missingLetters;
    static constexpr int kOddPosition = 7;
    static constexpr int kPictureCount = 35;  // the lesson shows pictures 0..34 only

    // --- scene data
    engine::Weak<OddOneOut> _gameController;
    engine::Weak<engine::Node> gameplayPanel;
    std::vector<engine::Weak<engine::Node>> cellTemplates;  // [0] letter cell, [1] picture cell
    engine::Weak<engine::Node> gridParent;
    std::vector<engine::Weak<engine::Node>> animPositions;
    engine::Weak<engine::Node> handSprite;
    engine::Weak<engine::Image> TabCircle;

    // --- chosen at start
    int index = 0;
    std::string usualLetter, oddLetter;
    engine::Sprite usualSprite, oddSprite;
    engine::Weak<engine::Node> oddChild;
    engine::Weak<engine::Image> currCircle;

    void Instantiate_Assign();
    void MoveGridParent();
    void HandMovementAnimation(float amount);
    void HandTapAnimation();
    void CircleAnimation(float amount);
    void OddIdentification();
    void fillImage(float value);
    void EndTutorial();

    void start() override;
    static void describe(engine::TypeBuilder<OddOneOutTutorial>& t);

private:
    bool pictures() const { return _gameController && _gameController->isTextureMode; }
};
