/*
 * Loads the saved level's object tree, checks that it can be completed, puts it in the scene and
 * follows play to the result. awake either refuses the level, with a toast and a return home, or
 * animates it in. Locked pieces report through FrameSet, and when the count reaches TotalObj it
 * calls OnComplete, which saves the next level and sets isCompleted. Back reads that flag to tell
 * leaving a finished level from giving one up.
 */
#include "levels/rotation/RotatorGameController.h"

#include "app/Analytics.h"
#include "app/BackKey.h"
#include "app/IndexWrap.h"
#include "app/MiniGameResult.h"
#include "app/ProcessObjects.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/Toast.h"
#include "app/TransitionEffect.h"
#include "levels/rotation/CollisionDetection.h"
#include "levels/rotation/RecordPlayerLevel.h"
#include "levels/rotation/RotateTest.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Templates.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

std::string levelName(int level) { return "RotationLevel" + std::to_string(level); }

}  // namespace

// Nothing is cached here and a miss is logged on every call, so RotateTest keeps the pointer once
// it has one.
RotatorGameController* RotatorGameController::find() {
    Camera* camera = Camera::main();
    RotatorGameController* controller = camera ? camera->node().get<RotatorGameController>() : nullptr;
    if (!controller) Log::error("no RotatorGameController on the main camera");
    return controller;
}

void RotatorGameController::awake() {
    ProcessObjects::ensure();
    Effect = TransitionEffect::instance;
    if (Effect) Effect->EffectType("OnStart");
    else Log::error("RotatorGameController: no transition canvas in this process; play goes on without it");

    // With no colours the background keeps its own; the check also keeps the random index from
    // reading an empty list.
    if (Background && !Colors.empty())
        if (auto* image = Background->get<Image>()) image->color = Colors[Random::range(0, int(Colors.size()))];

    // A damaged save may hold any number: play the level of the cycle it lands on.
    Cur_level = wrapIndex(Prefs::getInt(SaveKeys::RotationLevel, 0), TotalLEvels);
    const bool recordPlayer = Cur_level == kRecordPlayerLevel;
    if (LevelNumber) LevelNumber->text = std::to_string(Cur_level + 1) + " / " + std::to_string(TotalLEvels);
    if (Title && recordPlayer) Title->text = kRecordPlayerTitle;
    // Until adopt takes it, the tree belongs to this local pointer and stays outside the scene. A
    // refused level is therefore freed on return, and CurrentLevel stays null, which
    // itemsAnimation and OnComplete both check.
    std::unique_ptr<Node> tree = Templates::load("RotationLevel/" + std::to_string(Cur_level));
    if (!tree) {
        refuseLevel("rotation level " + std::to_string(Cur_level) + " has no level object");
        return;
    }
    if (std::string problem = levelProblem(*tree, recordPlayer); !problem.empty()) {
        refuseLevel("rotation level " + std::to_string(Cur_level) + " cannot be played: " + problem);
        return;
    }
    Node* parent = recordPlayer ? Background.get() : FrameRef.get();
    Node* level = (parent ? *parent : engine::scenes().sceneRoot()).adopt(std::move(tree), false);
    CurrentLevel.reset(level);

    // Sent only after the checks, so a refused level never counts as started.
    Analytics::progression(ProgressionStatus::Start, levelName(Cur_level), 0);
    Analytics::design(":RotationLevel:Start:");

    if (recordPlayer) {
        invoke("itemsAnimation", 1, [this] { itemsAnimation(); });
    } else {
        // Must be set before a piece can lock, since FrameSet compares against it. The record
        // player leaves it at 0, as it isn't counted in pieces.
        TotalObj = int(level->childCount());
        // The level springs from its saved position to the frame's. Without a frame it moves to
        // where it already is, and the 2 s still pass before itemsAnimation.
        Vec3 rest = FrameRef ? FrameRef->position() : level->position();
        Tween::move(level, rest, 2).ease(Ease::Spring).onComplete([this] { itemsAnimation(); }).owner(this);
    }
    // 2.75 s falls after the 2 s move has ended, when the pieces are already growing to full size.
    if (Cur_level == 0) invoke("TutorialPNl", 2.75f, [this] { TutorialPNl(); });
}

std::string RotatorGameController::levelProblem(const Node& level, bool recordPlayer) {
    if (recordPlayer) {
        const auto* player = level.getInChildren<RecordPlayerLevel>(true);
        if (!player || !player->disk || !player->switchBtn || !player->switchOff || !player->switchOn || !player->arm)
            return "it needs a record player with its disk, switch and tone arm (named on RecordPlayerLevel: disk, "
                   "switchBtn, switchOff, switchOn, arm)";
        const auto* needle = level.getInChildren<CollisionDetection>(true);
        if (!needle || !needle->node().get<Collider2D>()) return "it needs a needle with a collider";
        // The groove is found by node name alone, so renaming that node gets the level refused.
        const Node* groove = level.findDeep("Right Channel");
        if (!groove || !groove->get<Collider2D>()) return "it needs a \"Right Channel\" groove with a collider";
        return "";
    }
    // Every child counts towards completion, so each must be a piece that can be turned upright.
    if (level.childCount() == 0) return "it has no pieces";
    for (auto& piece : level.children())
        if (!piece->get<RotateTest>() || !piece->get<Collider2D>())
            return "piece \"" + piece->name() + "\" needs a RotateTest and a collider";
    return "";
}

void RotatorGameController::refuseLevel(const std::string& why) {
    Log::error("RotatorGameController: " + why + "; back to the home menu");
    Toast::Show("This level is not ready yet", 2);
    // Half a second longer than the toast, so the message is gone before the scene changes.
    invoke("ReturnHome", 2.5f, [this] { ReturnHome(); });
}

void RotatorGameController::ReturnHome() {
    if (Effect) Effect->GoHome();
    else engine::scenes().load("Home");
}

// Brings the direct children to full scale one after another: child i starts after 0.1 * i seconds
// and takes 0.5 s, so the last of five starts at 0.4 s and ends at 0.9 s.
void RotatorGameController::itemsAnimation() {
    if (!CurrentLevel) return;
    for (size_t i = 0; i < CurrentLevel->childCount(); ++i)
        Tween::scale(CurrentLevel->child(i), Vec3::one(), 0.5f).delay(0.1f * float(i)).ease(Ease::Spring);
}

void RotatorGameController::TutorialPNl() { ShowTutorial(); }

void RotatorGameController::ShowTutorial() {
    // Seen once it is done (SkipTutorial): leaving during it shows it again next time.
    if (Prefs::getInt(SaveKeys::RotationTutorial, 0) != 0) return;
    if (TutorialObj) {
        TutorialObj->setActive(true);
        // The back key is "Got it".
        engine::Weak<RotatorGameController> self(this);
        // The callback holds a weak handle, so a back key press that comes after the controller is
        // gone does nothing.
        BackKey::opened(TutorialObj.get(), [self] {
            if (self) self->SkipTutorial();
        });
        if (TutorialCard) Tween::scale(TutorialCard.get(), Vec3::one(), 1).delay(2).ease(Ease::Spring);
    }
    // The pieces hang under this frame, so hiding it takes them away with it until SkipTutorial
    // shows it again.
    if (FrameRef) FrameRef->setActive(false);
}

void RotatorGameController::SkipTutorial() {
    Prefs::setInt(SaveKeys::RotationTutorial, 1);
    if (TutorialObj) TutorialObj->setActive(false);
    if (FrameRef) FrameRef->setActive(true);
}

// Each piece passes the current count plus one, and RotationSet lets it do so once. With five
// pieces the fifth report makes 5 == 5 and completes the level; the test is for equality, so a
// value that skipped past the total would not.
void RotatorGameController::FrameSet(int value) {
    Objcount = value;
    if (Objcount == TotalObj) OnComplete();
}

void RotatorGameController::OnComplete() {
    // The needle and the last piece could both report in one frame: a level completes once.
    if (isCompleted) return;
    isCompleted = true;
    SoundsManager::play(Sound::Completion);
    // Has to come before Cur_level is raised, or the completion would be reported under the next
    // level's name.
    Analytics::progression(ProgressionStatus::Complete, levelName(Cur_level), 1);
    Analytics::design(":RotationLevel:Complete:");
    Cur_level += 1;
    // The saved value wraps but Cur_level does not: after level 5 the save holds 0 while level()
    // returns 6.
    Prefs::setInt(SaveKeys::RotationLevel, Cur_level % TotalLEvels);
    // The whole picture pops and sparkles, then the result shows it.
    if (CurrentLevel) Tween::punchScale(CurrentLevel.get(), Vec3{0.08f, 0.08f, 0}, 0.8f);
    if (ParticleBurst* burst = Celebration.get()) burst->play();
    SoundsManager::effect(FinishedChime);
    // The 0.8 s pop is over halfway through the 1.6 s wait. Without the transition canvas no
    // result opens, and the player leaves through Back.
    if (Effect) startRoutine(Effect->showMiniGameResultAfter(kCelebration, CurrentLevel, MiniGameResult::PlayOn::Next));
}


void RotatorGameController::update() {
    if (BackKey::sceneBack()) Back();
}

void RotatorGameController::Back() {
    SoundsManager::play(Sound::Click);
    // A finished level was reported complete and the cycle moved on: leaving it fails nothing.
    if (isCompleted) {
        ReturnHome();
        return;
    }
    // Only an unfinished level gets this far, so Cur_level still names the one being played; after
    // OnComplete it would name the next.
    Analytics::progression(ProgressionStatus::Fail, levelName(Cur_level), 0);
    Analytics::design(":RotationLevel:Fail:");
    ReturnHome();
}

// CurrentLevel and Effect have no entry because awake fills them in.
void RotatorGameController::describe(TypeBuilder<RotatorGameController>& t) {
    t.field("Background", &RotatorGameController::Background);
    t.field("FrameRef", &RotatorGameController::FrameRef);
    t.field("Colors", &RotatorGameController::Colors);
    t.field("TutorialObj", &RotatorGameController::TutorialObj);
    t.field("TutorialCard", &RotatorGameController::TutorialCard);
    t.field("Title", &RotatorGameController::Title);
    t.field("LevelNumber", &RotatorGameController::LevelNumber);
    t.field("Celebration", &RotatorGameController::Celebration);
    t.field("FinishedChime", &RotatorGameController::FinishedChime);
    t.op("SkipTutorial", &RotatorGameController::SkipTutorial);
    t.op("Back", &RotatorGameController::Back);
}

ENGINE_REGISTER_COMPONENT(RotatorGameController)
