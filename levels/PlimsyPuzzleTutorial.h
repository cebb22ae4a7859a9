#pragma once
// The level tutorial: a nearly solved little level that slides in, fills in all its items but three
// (indices 1, 5 and 11 of Base), shows a hand dragging item "5" to its place and lets the player place
// the three; then it hands over to the real level (GameController::skipTutorial).
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Text.h"

class GameController;

class PlimsyPuzzleTutorial : public engine::Component {
    ENGINE_COMPONENT(PlimsyPuzzleTutorial)
public:
    // The running tutorial (null once it is gone), and whether the player may drag yet.
    static inline PlimsyPuzzleTutorial* instance = nullptr;
    static inline bool isStart = false;

    engine::Weak<engine::Node> Hand;
    engine::Weak<engine::Node> Base;
    engine::Weak<engine::Node> Ref;

    int SetObjs() const { return Objcount; }
    void SetObjs(int value);

    void SetInstruction(const std::string& Msg);
    void ObjAnim();
    void Obj_anim();
    void HandDragAnim();
    void onComplete();
    // Starts the real level; runs once, whether the timer or the skip button asks first.
    void SkipTutorial();

    void start() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<PlimsyPuzzleTutorial>& t);

private:
    engine::Weak<GameController> gameController;
    engine::Weak<engine::Node> HandPos;
    engine::Weak<engine::Text> Instructions;
    engine::Weak<engine::Node> SkipBtn;
    engine::Weak<engine::Node> DoneCue;  // a floating cue shown when the three items are placed
    int childcount = 0;
    int Objcount = 0;
    bool skipped = false;
};
