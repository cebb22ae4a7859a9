/*
 * Loads one level under Background, follows it to completion and stores the player's progress.
 * awake either opens the tutorial, which skipTutorial later leaves through Lvl_initialization, or
 * calls Lvl_initialization directly. That picks an index, turns it into a model id, instantiates
 * the template and gives progress_ a callback to OnComplete. OnComplete saves first, then calls
 * Completed, or leaves that to update when a closing animation has to play out. islvlPlaying is
 * the shared switch that GarbageDrag and ItemDrag read before they react. Effect may be null, so
 * scene changes have a plain fallback.
 */
#include "levels/GameController.h"

#include <algorithm>

#include "app/Analytics.h"
#include "app/BackKey.h"
#include "app/GlobalValues.h"
#include "app/IndexWrap.h"
#include "app/ModelsTrackingList.h"
#include "app/ProcessObjects.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/Toast.h"
#include "app/TransitionEffect.h"
#include "levels/LevelCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Templates.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

// The label for start, complete and fail events; it uses the model id, not the catalogue index, so
// id 12 gives PlimsyLevel12.
std::string levelName(int modelId) { return "PlimsyLevel" + std::to_string(modelId); }

}  // namespace

// Looks the controller up through the main camera on each call and keeps nothing, so components
// that got null in awake can ask again in start.
GameController* GameController::current() {
    Camera* camera = Camera::main();
    return camera ? camera->node().get<GameController>() : nullptr;
}

GameController* GameController::find() {
    GameController* controller = current();
    if (!controller) Log::error("no GameController on the main camera");
    return controller;
}

// The y axis points up, so the usable top is the lower of the safe area's top and the bar's bottom
// edge. With a safe area from 0 to 1900 and a bar whose bottom is at 1750, the height becomes
// 1750. A hidden bar takes no room, and a bar below the area gives height 0, not a negative one.
Rect GameController::playArea() const {
    Rect area = Screen::safeArea();
    if (TopBar && TopBar->activeInHierarchy()) {
        float top = std::min(area.y + area.h, TopBar->worldBounds().y);
        area.h = std::max(0.0f, top - area.y);
    }
    return area;
}

void GameController::awake() {
    engine::input().multiTouchEnabled = false;
    // Opened as the first scene of the process (a development launch straight into a level).
    bool firstScene = !GlobalValues::isTemplatesActice;
    ProcessObjects::ensure();
    Effect = TransitionEffect::instance;
    if (Effect) {
        Effect->EffectType("OnStart");
    } else {
        Log::error("GameController: no transition canvas in this process; play goes on without it");
    }
    // A new player's first level, started from the home menu, begins with the tutorial (which then
    // starts the level); a level chosen on the selection screen or opened directly plays at once.
    if (!firstScene && !GlobalValues::isLevelSelected && !TutorialLevel.empty() &&
        Prefs::getInt(SaveKeys::PlimsyTutorial, 0) == 0 && Prefs::getInt(SaveKeys::PlimsyLevel, 0) == 0)
        ShowTutorial();
    else
        Lvl_initialization();
}

// Each check that fails goes to refuseLevel and returns before CurrentLevel, modelInfo and
// progress_ are touched, so those fields only ever describe a level that passed.
void GameController::Lvl_initialization() {
    level_index = GlobalValues::isLevelSelected ? GlobalValues::CurLevelSelected
                                                : Prefs::getInt(SaveKeys::PlimsyLevel, 0);
    ModelsTrackingList* catalogue = ModelsTrackingList::instance;
    if (!catalogue || catalogue->levelCount() == 0) {
        refuseLevel("there is no level catalogue in this scene");
        return;
    }
    // A damaged save may name an index past the catalogue: play the level it wraps onto.
    level_index = wrapIndex(level_index, catalogue->levelCount());
    Cur_level = catalogue->modelId(level_index);
    if (Effect) Effect->setLevelIcon(Cur_level);

    Node* level = Templates::instantiate("Plimsy/" + std::to_string(Cur_level), Background.get(), false);
    if (!level) {
        refuseLevel("level index " + std::to_string(level_index) + " (model id " + std::to_string(Cur_level) +
                    ") has no level object");
        return;
    }
    // Checked before any of the level's data is used; the rejected node is already under
    // Background, so it has to be destroyed here.
    if (std::string fault = LevelFault(*level); !fault.empty()) {
        engine::destroy(level);
        refuseLevel("level object Plimsy/" + std::to_string(Cur_level) + " cannot be played: " + fault);
        return;
    }
    ModelInfo* info = level->get<ModelInfo>();
    CurrentLevel.reset(level);
    modelInfo.reset(info);
    ChildReference = info->Items;
    if (info->isReference) LevelReference = info->Reference;
    // Counting is armed before the slide-in starts, so the total and the callback are in place by
    // the time an item can be put down.
    progress_.start(info->TotalObjs, [this] { OnComplete(); });

    if (Background)
        if (auto* image = Background->get<Image>()) image->color = info->Bg_Color;

    if (info->isHint) {
        if (HintCounterText && HintCounterText->node().parent()) HintCounterText->node().parent()->setActive(false);
        if (HintBtn) HintBtn->setActive(true);
        if (HintPicture) HintPicture->sprite = Resources::sprite("Level Images/" + std::to_string(Cur_level));
        if (HintHeading) HintHeading->text = info->Hint_Heading;
    }

    Analytics::progression(ProgressionStatus::Start, levelName(Cur_level), 0);

    // The level slides from where its template puts it to Background's position. Without a
    // Background the target is its own position: nothing moves, but itemsAnimation still follows
    // after the 2 seconds.
    Vec3 rest = Background ? Background->position() : level->position();
    Tween::move(level, rest, 2).ease(Ease::Spring).onComplete([this] { itemsAnimation(); }).owner(this);
}

// Can run inside awake, so the scene change goes through invoke with a zero delay instead of a
// direct call. Play is switched off first, which keeps items from reacting until the scene is
// gone.
void GameController::refuseLevel(const std::string& why) {
    Log::error("GameController: " + why + "; back to the home menu");
    islvlPlaying = false;
    // Home at once: the toast is held through the scene change and shown by the home menu's.
    Toast::Show("This level is not ready yet", 2);
    invoke("ReturnHome", 0, [this] { ReturnHome(); });
}

void GameController::ReturnHome() {
    if (Effect) Effect->GoHome();
    else engine::scenes().load("Home");
}

// Grows the items to full size one after another. The delay depends on the index within a group,
// so all groups run side by side: the fourth child (j = 3) starts at 0.3 s and is done at 0.5 s.
// LevelReference is set only for levels with isReference, hence the null check on the root.
void GameController::itemsAnimation() {
    if (!modelInfo || !modelInfo->isscaling) return;
    Node* root = modelInfo->isSecondObj ? LevelReference.get() : ChildReference.get();
    if (!root) return;
    for (auto& group : root->children())
        for (size_t j = 0; j < group->childCount(); ++j)
            Tween::scale(group->child(j), Vec3::one(), 0.2f).delay(0.1f * float(j)).ease(Ease::Spring);
}

void GameController::OnComplete() {
    islvlPlaying = false;
    // The level is won with its last placement: saved at once, before any closing animation, and
    // neither the skip offer nor leaving can take it away.
    if (!isWon) {
        // Set before saving and never cleared here, so a second call cannot save again or advance
        // level_index twice.
        isWon = true;
        saveCompletion();
    }
    // The offer may still be waiting out its 15 seconds from skipTutorial; left pending, it would
    // appear over a level already won.
    cancelInvoke("activeskip");
    if (Effect) Effect->showSkip(false);
    if (modelInfo && modelInfo->isLvlAnim) {
        animator.reset(CurrentLevel ? CurrentLevel->get<Animator>() : nullptr);
        if (animator) {
            // From here update watches the animator and calls Completed at the end of the
            // animation, so this path must return without calling it.
            animator->setEnabled(true);
            isAnimStarted = true;
            return;
        }
        Log::warning("GameController: level " + std::to_string(Cur_level) + " has isLvlAnim but no Animator");
    }
    Completed();
}

void GameController::update() {
    // The back key closes the panel on top first, and only then leaves.
    if (BackKey::sceneBack()) Back();
    // Normalized time 1.0 means the state has played through once. Clearing the flag afterwards
    // keeps Completed from running again every frame.
    if (isAnimStarted) {
        // A level object that lost its animator completes at once rather than never.
        if (!animator || animator->currentStateNormalizedTime() >= 1.0f) {
            Completed();
            isAnimStarted = false;
        }
    }
}

void GameController::Completed() {
    SoundsManager::play(Sound::Completion);
    if (Effect) Effect->EffectType("OnComplete");
}

void GameController::saveCompletion() {
    Analytics::progression(ProgressionStatus::Complete, levelName(Cur_level), 1);
    Analytics::design(":PlimsyLevel:Level Complete:" + std::to_string(Cur_level));

    // The completion's keys go in one write: a kill never saves the count without the level.
    PrefsBatch batch;
    // Replaying a level already completed skips these three keys, so it cannot raise the completed
    // count twice. The count is also capped at the number of puzzle models.
    if (Prefs::getInt(SaveKeys::LevelCompleted(Cur_level), 0) == 0) {
        batch.setInt(SaveKeys::NolvlCompleted, std::min(GlobalValues::NolvlCompleted() + 1, GlobalValues::PlimsyPuzzleModels));
        batch.setInt(SaveKeys::LevelCount(level_index), 1);
        batch.setInt(SaveKeys::LevelCompleted(Cur_level), 1);
    }

    // Moved on only now, because the LevelCount key above needs the index of the level just won.
    level_index += 1;
    int n = level_index;
    if (GlobalValues::isLevelSelected) {
        GlobalValues::CurLevelSelected = wrapIndex(n, GlobalValues::PlimsyPuzzleModels);
        // On a level chosen by the player the saved position only moves forward. Winning index 3
        // selects 4: a saved 2 becomes 4, while a saved 7 stays. In normal play the next index is
        // stored unconditionally.
        if (Prefs::getInt(SaveKeys::PlimsyLevel, 0) < GlobalValues::CurLevelSelected)
            SetLevelPref(batch, GlobalValues::CurLevelSelected);
    } else {
        SetLevelPref(batch, n);
    }
    batch.commit();
}

// Only adds the wrapped index to the caller's batch; it is stored when the caller commits.
void GameController::SetLevelPref(PrefsBatch& batch, int Level) {
    batch.setInt(SaveKeys::PlimsyLevel, wrapIndex(Level, GlobalValues::PlimsyPuzzleModels));
}

void GameController::GetHint() {
    if (!isHintUse) {
        isHintUse = true;
        if (HintCounterText && HintCounterText->node().parent()) HintCounterText->node().parent()->setActive(false);
        Analytics::design(":Hint Use For Level:" + std::to_string(Cur_level));
    }
    if (HintPnl && hintPnlPos.size() > 0 && hintPnlPos[0])
        Tween::move(HintPnl.get(), hintPnlPos[0]->position(), 0.5f).ease(Ease::Spring);
    invoke("ResetHint", 5, [this] { ResetHint(); });
}

void GameController::ResetHint() {
    if (HintPnl && hintPnlPos.size() > 1 && hintPnlPos[1])
        Tween::move(HintPnl.get(), hintPnlPos[1]->position(), 0.5f).ease(Ease::Linear);
}

// Leaving counts as a failure only while the level is not won; after a win the completion has
// already been reported.
void GameController::Back() {
    SoundsManager::play(Sound::Click);
    if (!isWon) Analytics::progression(ProgressionStatus::Fail, levelName(Cur_level), 0);
    ReturnHome();
}

// Without a transition canvas the scene is simply reloaded, and its new controller picks the level
// from the values saveCompletion stored.
void GameController::NextLevel() {
    if (Effect) Effect->LoadNext();
    else engine::scenes().load("Plimsy");
}

// Keeps play switched off while the tutorial is up. The tutorial template goes under TutorialObj
// without passing through Lvl_initialization, so progress_ is not started and Cur_level is not set
// for it.
void GameController::ShowTutorial() {
    islvlPlaying = false;
    if (Effect) {
        Effect->hideCurtain();
        Effect->showSkip(false);
    }
    if (TutorialObj) TutorialObj->setActive(true);
    if (HintBtn) HintBtn->setActive(false);
    if (TutorialObj && !TutorialLevel.empty()) Templates::instantiate(TutorialLevel, TutorialObj.get(), false);
}

// Starts the real level that awake held back, and records the tutorial as done so that awake does
// not open it again.
void GameController::skipTutorial() {
    Lvl_initialization();
    Prefs::setInt(SaveKeys::PlimsyTutorial, 1);
    // Panel child 0, hidden by ShowTutorial, is the loading curtain: it has lifted long ago, and shown
    // again it would hide the level for the rest of play, so it stays hidden.
    islvlPlaying = true;
    if (TutorialObj) TutorialObj->setActive(false);
    if (HintBtn) HintBtn->setActive(true);
    // OnComplete cancels this by its name, so the two strings must stay the same.
    invoke("activeskip", 15, [this] { activeskip(); });
}

void GameController::activeskip() {
    if (Effect) Effect->showSkip(true);
}

// Registers what can be set or called by name. CurrentLevel, LevelReference, ChildReference,
// modelInfo and animator are left out because the code above fills them while running.
void GameController::describe(TypeBuilder<GameController>& t) {
    t.field("Background", &GameController::Background);
    t.field("HintCounterText", &GameController::HintCounterText);
    t.field("HintBtn", &GameController::HintBtn);
    t.field("HintPnl", &GameController::HintPnl);
    t.field("HintPicture", &GameController::HintPicture);
    t.field("HintHeading", &GameController::HintHeading);
    t.field("hintPnlPos", &GameController::hintPnlPos);
    t.field("TopBar", &GameController::TopBar);
    t.field("TutorialObj", &GameController::TutorialObj);
    t.field("TutorialLevel", &GameController::TutorialLevel);
    t.op("GetHint", &GameController::GetHint);
    t.op("Back", &GameController::Back);
    t.op("NextLevel", &GameController::NextLevel);
    t.op("ShowTutorial", &GameController::ShowTutorial);
    t.op("skipTutorial", &GameController::skipTutorial);
}

ENGINE_REGISTER_COMPONENT(GameController)
