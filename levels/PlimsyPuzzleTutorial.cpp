/*
 * Runs the tutorial as a chain of timed steps, each scheduling the next: the board slides in, the
 * items pop up, the solved ones give way to their places, and HandDragAnim() opens input by
 * raising isStart. From then on TutorialDrag drives it, raising the count through SetObjs() on
 * each match, until the third match calls onComplete() and a timer leads to SkipTutorial(). The
 * drag items reach it through the static instance and isStart, so it is built for one running
 * tutorial at a time.
 */
#include "levels/PlimsyPuzzleTutorial.h"

#include "app/SoundsManager.h"
#include "levels/GameController.h"
#include "platform/core/Node.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

// Indices into the children of Base and of Ref alike, so both must keep the same order. SetObjs()
// completes at 3, the number of indices listed here; change them together.
bool leftForThePlayer(int i) { return i == 1 || i == 5 || i == 11; }

}  // namespace

void PlimsyPuzzleTutorial::start() {
    // Static, so it may still be true from an earlier tutorial; left so, items could be dragged
    // during the intro.
    isStart = false;
    instance = this;
    gameController.reset(GameController::current());
    SetInstruction(" Tutorial ");
    if (Node* parent = node().parent()) Tween::move(&node(), parent->position(), 1.5f).ease(Ease::Spring);
    childcount = Base ? int(Base->childCount()) : 0;
    // Waits out the 1.5 s slide before the items start to grow.
    invoke("ObjAnim", 2, [this] { ObjAnim(); });
}

void PlimsyPuzzleTutorial::onDestroy() {
    // A newer tutorial may already have put itself here, so only its own pointer is cleared.
    if (instance == this) instance = nullptr;
}

void PlimsyPuzzleTutorial::SetInstruction(const std::string& Msg) {
    if (!Instructions) return;
    Instructions->text = Msg;
    Tween::punchScale(&Instructions->node(), Vec3{0.2f, 0.2f, 0.2f}, 1).delay(1);
    SoundsManager::play(Sound::Cue);
}

void PlimsyPuzzleTutorial::ObjAnim() {
    for (int i = 0; i < childcount; ++i)
        if (Node* item = Base->child(size_t(i))) Tween::scale(item, Vec3::one(), 0.5f).delay(0.02f * float(i)).ease(Ease::Spring);
    invoke("Obj_anim", 0.5f, [this] { Obj_anim(); });
    SetInstruction(" Drag item to Place ");
}

void PlimsyPuzzleTutorial::Obj_anim() {
    for (int i = 0; i < childcount; ++i) {
        if (leftForThePlayer(i)) continue;
        // The delay follows the index, so skipped items leave a gap: item 4 starts at 0.4 s, item
        // 6 at 0.6 s.
        float delay = 0.1f * float(i);
        if (Node* item = Base->child(size_t(i))) Tween::scale(item, Vec3{0, 0, 0}, 0.5f).delay(delay).ease(Ease::Spring);
        if (Node* place = Ref ? Ref->child(size_t(i)) : nullptr)
            Tween::scale(place, Vec3::one(), 0.5f).delay(delay).ease(Ease::Spring);
    }
    invoke("HandDragAnim", 1.5f, [this] { HandDragAnim(); });
}

void PlimsyPuzzleTutorial::HandDragAnim() {
    if (Hand) {
        Hand->setActive(true);
        if (HandPos) Tween::move(Hand.get(), HandPos->position(), 1).ease(Ease::Linear).loop(LoopType::PingPong);
    }
    // Outside the Hand check, so the player can drag even when no hand is set.
    isStart = true;
}

void PlimsyPuzzleTutorial::SetObjs(int value) {
    Objcount = value;
    if (value == 3) {
        onComplete();
    } else if (value == 1 && SkipBtn) {
        Tween::scale(SkipBtn.get(), Vec3::one(), 1).delay(2).ease(Ease::Spring);
    }
}

void PlimsyPuzzleTutorial::onComplete() {
    if (Hand) Hand->setActive(false);
    SoundsManager::play(Sound::Completion);
    if (SkipBtn) Tween::scale(SkipBtn.get(), Vec3{0, 0, 0}, 1).ease(Ease::Spring);
    if (DoneCue) DoneCue->setActive(true);
    SetInstruction("Let Play The Game");
    invoke("SkipTutorial", 1.5f, [this] { SkipTutorial(); });
}

void PlimsyPuzzleTutorial::SkipTutorial() {
    // The skip button stays pressable while it shrinks away; the level must be copied in only once.
    if (skipped) return;
    skipped = true;
    // When the button asks first, this drops the timer that onComplete() may have set.
    cancelInvoke("SkipTutorial");
    if (gameController) gameController->skipTutorial();
}

void PlimsyPuzzleTutorial::describe(TypeBuilder<PlimsyPuzzleTutorial>& t) {
    t.field("Hand", &PlimsyPuzzleTutorial::Hand);
    t.field("HandPos", &PlimsyPuzzleTutorial::HandPos);
    t.field("Instructions", &PlimsyPuzzleTutorial::Instructions);
    t.field("SkipBtn", &PlimsyPuzzleTutorial::SkipBtn);
    t.field("Base", &PlimsyPuzzleTutorial::Base);
    t.field("Ref", &PlimsyPuzzleTutorial::Ref);
    t.field("DoneCue", &PlimsyPuzzleTutorial::DoneCue);
    t.op("SkipTutorial", &PlimsyPuzzleTutorial::SkipTutorial);
}

ENGINE_REGISTER_COMPONENT(PlimsyPuzzleTutorial)
