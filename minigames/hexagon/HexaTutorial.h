#pragma once
// The first-visit tutorial of the hexagon puzzle: an instruction typed out letter by letter and a
// pointing hand, following the player's actions (drag, turn, delete, hammer). The controller
// (DeleteShapes) moves it on; the level timer is held until the first hammer use or a full board
// ends it.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Text.h"

class HexaTutorial : public engine::Component {
    ENGINE_COMPONENT(HexaTutorial)
public:
    static inline HexaTutorial* instance = nullptr;

    std::vector<std::string> Instruction;  // six steps
    engine::Weak<engine::Text> text;
    float delay = 0.01f;                   // seconds per typed character
    std::string fullText;
    std::string currentText;
    engine::Weak<engine::Node> Hand;
    std::vector<engine::Weak<engine::Node>> Pos;  // hand places for steps 0, 1, 2 and 4
    int curIndex = 5;

    // Shows step Index (a repeat of the step shown does nothing; so does a step that comes before
    // the tutorial is on screen).
    void ChangeInstruction(int Index);
    void HandPos(int index);
    void IsActive(bool active);

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<HexaTutorial>& t);

private:
    engine::Routine ShowText();
    engine::RoutineId typing_ = 0;
    engine::Vec3 handHome_;  // where the hand starts its to and fro of step 0
};
