#pragma once
// The controller of the main level scene "Plimsy", on its main camera: loads the chosen tidy level,
// slides it in, counts placements to completion, saves progress, and owns back, next, the hint and
// the tutorial entry points. Level components find it once as `GameController::find()`.
#include <string>
#include <vector>

#include "levels/LevelProgress.h"
#include "levels/ModelInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/store/PrefsBatch.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class TransitionEffect;

class GameController : public engine::Component {
    ENGINE_COMPONENT(GameController)
public:
    // The controller on the scene's main camera, or null (with a log line) when there is none.
    static GameController* find();
    // The same without the log line, for components that may be created before the camera is.
    static GameController* current();

    engine::Weak<engine::Node> Background;
    engine::Weak<engine::Node> CurrentLevel;
    engine::Weak<engine::Node> LevelReference;
    engine::Weak<engine::Node> ChildReference;
    engine::Weak<ModelInfo> modelInfo;
    int Cur_level = 0;
    bool islvlPlaying = true;
    engine::Weak<engine::Text> HintCounterText;
    engine::Weak<engine::Node> HintBtn;
    engine::Weak<engine::Node> HintPnl;
    engine::Weak<engine::Image> HintPicture;  // the level's finished picture on the hint panel
    engine::Weak<engine::Text> HintHeading;
    std::vector<engine::Weak<engine::Node>> hintPnlPos;  // [0] shown, [1] parked
    // The bar of Back, Next and Hint (and the skip offer's slot): loose items stay below it.
    engine::Weak<engine::Node> TopBar;
    TransitionEffect* Effect = nullptr;

    // Where a dragged item may go, in canvas pixels: the screen's safe area below the top bar.
    engine::Rect playArea() const;

    // What is placed, the count, the total and the sequence of the running level: the mechanics
    // report to it, and reaching the total completes the level.
    LevelProgress& progress() { return progress_; }
    const LevelProgress& progress() const { return progress_; }

    void OnComplete();
    void Completed();
    void SetLevelPref(engine::PrefsBatch& batch, int Level);
    void Lvl_initialization();
    void itemsAnimation();
    void GetHint();
    void ResetHint();
    void Back();
    void NextLevel();
    void ShowTutorial();
    void skipTutorial();
    void activeskip();

    void awake() override;
    void update() override;
    static void describe(engine::TypeBuilder<GameController>& t);

private:
    // The chosen level cannot be played (no catalogue, no level object, bad level data): say so and
    // go back home.
    void refuseLevel(const std::string& why);
    // The won level's analytics and saved progress, in one write.
    void saveCompletion();
    void ReturnHome();

    LevelProgress progress_;
    int level_index = 0;
    bool isHintUse = false;
    engine::Weak<engine::Node> TutorialObj;
    std::string TutorialLevel;  // template path of the tutorial level
    engine::Weak<engine::Animator> animator;
    bool isAnimStarted = false;
    bool isWon = false;  // the last item is placed: saved, and nothing takes it back
};
