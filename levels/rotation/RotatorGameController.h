#pragma once
// The controller of the rotation mini-game "RotationLevel", on its main camera: plays the saved level
// of the six-level cycle (five pictures cut into turning pieces, and the record player as level 2),
// counts locked pieces to completion, shows the one-time tutorial and reports start, end and back.
// Pieces and the needle find it once as `RotatorGameController::find()`.
#include <string>
#include <vector>

#include "platform/audio/AudioClipField.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/Text.h"

class TransitionEffect;

class RotatorGameController : public engine::Component {
    ENGINE_COMPONENT(RotatorGameController)
public:
    static constexpr int kRecordPlayerLevel = 2;
    // The finished picture is seen whole, and pops, this long before the result covers it.
    static constexpr float kCelebration = 1.6f;
    static constexpr const char* kRecordPlayerTitle = "Play The Record";

    // The controller on the scene's main camera, or null (with a log line) when there is none.
    static RotatorGameController* find();
    // Why a level object could never be completed (empty when it can): a turning level needs
    // pieces that each turn and can be pressed; the record player needs its deck and a needle that
    // can find the right groove.
    static std::string levelProblem(const engine::Node& level, bool recordPlayer);

    engine::Weak<engine::Node> Background;
    engine::Weak<engine::Node> FrameRef;
    engine::Weak<engine::Node> CurrentLevel;
    TransitionEffect* Effect = nullptr;
    std::vector<engine::Color> Colors;
    engine::Weak<engine::Node> TutorialObj;
    engine::Weak<engine::Node> TutorialCard;  // pops in two seconds after the tutorial opens
    engine::Weak<engine::Text> Title;        // the heading; the record player has its own
    engine::Weak<engine::Text> LevelNumber;  // which level of the cycle this is, "3 / 6"
    // Thrown from the finished picture's middle as it pops, with its chime; the sparkles are gone
    // before the result pictures it.
    engine::Weak<engine::ParticleBurst> Celebration;
    engine::AudioClip FinishedChime;

    // Pieces locked so far; reaching the number of pieces completes the level.
    int FrameSet() const { return Objcount; }
    void FrameSet(int value);

    int level() const { return Cur_level; }
    int pieceCount() const { return TotalObj; }

    void itemsAnimation();
    void TutorialPNl();
    void ShowTutorial();
    void SkipTutorial();
    void Back();
    void OnComplete();

    void awake() override;
    void update() override;
    static void describe(engine::TypeBuilder<RotatorGameController>& t);

private:
    // The saved level has no playable level object: say so and go home once the toast has been read.
    void refuseLevel(const std::string& why);
    void ReturnHome();

    int TotalLEvels = 6;
    int TotalObj = 0;
    int Objcount = 0;
    int Cur_level = 0;
    bool isCompleted = false;
};
