/*
 * Runs one round on a board of cells filled from a tray of shapes. ImageCount follows how many
 * cells are filled, and the round completes when it equals TotalImages. The two tools, deleting a
 * tray shape and knocking out a filled cell, are modes: the button shows pulsing icons and locks
 * the shapes, and pressing an icon does the work and leaves the mode. Both tools end in
 * dealIfStuck, which looks for a shape that still fits. Until the tutorial is finished the level
 * timer is held.
 */
#include "minigames/hexagon/DeleteShapes.h"

#include "app/Analytics.h"
#include "app/BackKey.h"
#include "app/LevelTimer.h"
#include "app/MiniGameResult.h"
#include "app/ProcessObjects.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/Toast.h"
#include "app/TransitionEffect.h"
#include "minigames/hexagon/FitPreview.h"
#include "minigames/hexagon/FitSearch.h"
#include "minigames/hexagon/HexaTutorial.h"
#include "minigames/hexagon/Instantiation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

const char* const kLevelName = "HexagonPuzzleLevel";
constexpr float kMessageSeconds = 2;

void click() {
    SoundsManager::play(Sound::Click);
}

}  // namespace

void DeleteShapes::awake() {
    instance = this;
    // Every visit starts with the shapes free to move, however the last one ended.
    isSelectable = true;
    ProcessObjects::ensure();
    Effect = TransitionEffect::instance;
}

// Cleared only by its current holder, so a later DeleteShapes that has already set itself here
// keeps its place.
void DeleteShapes::onDestroy() {
    if (instance == this) instance = nullptr;
}

void DeleteShapes::start() {
    Analytics::progression(ProgressionStatus::Start, kLevelName, 0);
    Analytics::design(":Hexagon:Start:");
    if (removeText) removeText->node().setActive(false);
    if (textHammer) textHammer->node().setActive(false);
    // Off the tray at the bottom, which a message there covered.
    Toast::PlaceAt(kToastBottom);

    if (Effect) Effect->EffectType("OnStart");
    LevelTimer::start(IsTimerActive, TimeCount, RewardTime, Timetxt.get());
    if (!tutorialFinished()) {
        // The clock waits from here until finishTutorial resumes it. The panel comes two seconds
        // later, and steps taken meanwhile are kept in firstStep_.
        LevelTimer::hold();
        invoke("TutorialActive", 2, [this] { TutorialActive(); });
    }
}

void DeleteShapes::update() {
    if (BackKey::sceneBack()) GoToHome();
}

bool DeleteShapes::tutorialFinished() const { return Prefs::getInt(SaveKeys::HexaTutorial, 0) != 0; }

// The delete button reports step 3, a deleted shape 4 and the hammer button 5; knocking out a
// triangle then finishes the tutorial.
void DeleteShapes::tutorialStep(int index) {
    if (tutorialFinished()) return;
    if (HexaTutorial* tutorial = HexaTutorial::instance; tutorial && tutorial->isActiveAndEnabled())
        tutorial->ChangeInstruction(index);
    else
        firstStep_ = index;  // done before the tutorial showed: it opens on what comes next
}

void DeleteShapes::TutorialActive() {
    // A player quick enough to finish it before it showed has no use for it.
    if (tutorialFinished() || !Tutorial) return;
    Tutorial->setActive(true);
    if (auto* tutorial = Tutorial->get<HexaTutorial>()) tutorial->ChangeInstruction(firstStep_);
}

// One fitting shape is enough to leave the tray alone. Otherwise the tray is asked for shapes that
// fit, and when it cannot deal any, the hammer is the way on. A full board returns early, since
// nothing could fit there and the round is over.
void DeleteShapes::dealIfStuck() {
    auto* tray = get<Instantiation>();
    if (!tray || !TransitionEffect::IsGameStart || ImageCount >= TotalImages) return;
    for (Node* shape : tray->trayShapes())
        if (FitSearch::fitsSomewhere(*shape, targetObjects)) return;
    if (tray->dealFitting(targetObjects))
        Toast::Show("No shape fits: here are new ones", kMessageSeconds);
    else
        Toast::Show("No shape fits: knock a triangle out with the hammer", kMessageSeconds);
}

// The modes are separate flags, so leaving one while the other is on keeps the shapes locked.
void DeleteShapes::updateSelectable() { isSelectable = !isRemoveHintsActive && !isHammeractive; }

void DeleteShapes::playEffect(const AudioClip& clip) { SoundsManager::effect(clip); }

// Takes the new total, not a difference. OnComplete runs on every call whose value equals
// TotalImages, so a full count must be set only once per round.
void DeleteShapes::setImageFilled(int value) {
    ImageCount = value;
    if (ImageCount == TotalImages) OnComplete();
}

void DeleteShapes::ActivateHammerButton() {
    if (hammerButton && !hammerButton->interactable) hammerButton->interactable = true;
}

// The scale is put back to one first, so the loop swings between one and the target. A negative
// target carries the icon through zero: at -1.1 it comes out upside down and slightly larger.
void DeleteShapes::pulse(Node* icon, Vec3 to) {
    icon->setActive(true);
    icon->setLocalScale(Vec3::one());
    Tween::scale(icon, to, 1).ease(Ease::OutExpo).loop(LoopType::PingPong);
}

// The loop is cancelled before the scale is reset, or it would go on writing its own scale.
void DeleteShapes::hide(Node* icon) {
    Tween::cancelAll(icon);
    icon->setLocalScale(Vec3::one());
    icon->setActive(false);
}

// A second press leaves the mode again without deleting anything.
void DeleteShapes::ActiveDeleteButtons() {
    click();
    isRemoveHintsActive = !isRemoveHintsActive;
    updateSelectable();
    if (Node* icons = deleteIconParent.get())
        for (auto& icon : icons->children()) {
            if (isRemoveHintsActive)
                pulse(icon.get(), Vec3{0.55f, 0.55f, 0.55f});
            else
                hide(icon.get());
        }
    if (removeText) removeText->node().setActive(isRemoveHintsActive);
    tutorialStep(3);
}

// The index counts within trayShapes as it stands at the press. The flag is flipped, not cleared,
// so this expects delete mode to be on. A bad index is logged and deletes nothing, but the mode
// still ends and the icons go.
void DeleteShapes::DeleteShape(int index) {
    click();
    isRemoveHintsActive = !isRemoveHintsActive;
    updateSelectable();
    tutorialStep(4);
    auto* spawnerOfShapes = get<Instantiation>();
    std::vector<Node*> tray = spawnerOfShapes ? spawnerOfShapes->trayShapes() : std::vector<Node*>{};
    if (index >= 0 && size_t(index) < tray.size()) {
        destroy(tray[size_t(index)]);
        playEffect(deleteSound);
        spawnerOfShapes->ShapesInstantiation();
    } else {
        Log::error("DeleteShapes: there is no tray shape " + std::to_string(index) + " to delete");
    }
    if (Node* icons = deleteIconParent.get())
        for (auto& icon : icons->children()) hide(icon.get());
    if (removeText) removeText->node().setActive(false);
    dealIfStuck();
}

// hammerIcons runs parallel to targetObjects: icon i belongs to cell i. Empty cells are skipped,
// as there is nothing in them to knock out.
void DeleteShapes::OnPressHammer() {
    click();
    isHammeractive = !isHammeractive;
    updateSelectable();
    for (size_t i = 0; i < targetObjects.size(); ++i) {
        Node* cell = targetObjects[i].get();
        if (!cell || cell->compareTag("uncolored")) continue;
        Node* icon = i < hammerIcons.size() ? hammerIcons[i].get() : nullptr;
        if (!icon) continue;
        if (isHammeractive)
            pulse(icon, Vec3{-1.1f, -1.1f, -1.1f});
        else
            hide(icon);
    }
    if (textHammer) textHammer->node().setActive(isHammeractive);
    tutorialStep(5);
}

// Saved in Prefs, so later visits start with the clock running and no panel. Callers test
// tutorialFinished first.
void DeleteShapes::finishTutorial() {
    // The scene's own timer setting comes back: an untimed puzzle stays untimed.
    LevelTimer::resume();
    Prefs::setInt(SaveKeys::HexaTutorial, 1);
    if (Tutorial) Tutorial->setActive(false);
}

// Takes no argument: the cell is the parent of the icon the event system has selected, so each
// hammer icon must be a direct child of its cell. Without one it returns before any state changes,
// and hammer mode stays on.
void DeleteShapes::DeleteTriangle() {
    EventSystem* events = EventSystem::current();
    Node* icon = events ? events->currentSelected() : nullptr;
    Node* cell = icon ? icon->parent() : nullptr;
    if (!cell) {
        Log::error("DeleteShapes: DeleteTriangle without a pressed hammer icon");
        return;
    }
    click();
    isHammeractive = !isHammeractive;
    updateSelectable();
    if (!tutorialFinished()) finishTutorial();
    if (auto* image = cell->get<Image>()) {
        image->sprite = targetShape;
        image->color = Color::black();
    }
    // Picture, tag and count have to change together: OnPressHammer goes by the tag to find filled
    // cells, and completion goes by the count.
    cell->setTag("uncolored");
    hide(icon);
    Tween::punchScale(cell, Vec3{-0.2f, -0.2f, 0}, 0.3f);
    playEffect(hammerSound);
    setImageFilled(ImageFilled() - 1);
    for (auto& other : hammerIcons)
        if (Node* shown = other.get(); shown && shown->activeSelf()) hide(shown);
    if (textHammer) textHammer->node().setActive(false);
    // Asked last, once the board has its new empty cell, so the check sees the room just made.
    dealIfStuck();
}

void DeleteShapes::OnComplete() {
    // Cleared first, which also stops dealIfStuck from dealing onto the finished board.
    TransitionEffect::IsGameStart = false;
    // A tutorial board filled without the hammer is done with all the same.
    if (!tutorialFinished()) finishTutorial();
    SoundsManager::play(Sound::Completion);
    Analytics::progression(ProgressionStatus::Complete, kLevelName, 1);
    Analytics::design(":Hexagon:Complete:");
    // A message about a stuck tray no longer holds over the full board, nor on its picture.
    Toast::Disable();
    celebrate();
    if (Effect) startRoutine(Effect->showMiniGameResultAfter(kRippleSeen, board, MiniGameResult::PlayOn::PlayAgain));
}

// Each cell's punch is delayed by its distance from the average cell position, so a ripple runs
// outwards at 1500 units a second: a cell 300 units away starts 0.2 seconds after the middle.
void DeleteShapes::celebrate() {
    playEffect(completeSound);
    Vec3 middle;
    for (auto& c : targetObjects)
        if (Node* cell = c.get()) middle = middle + cell->position() / float(targetObjects.size());
    for (auto& c : targetObjects)
        if (Node* cell = c.get())
            Tween::punchScale(cell, Vec3{0.3f, 0.3f, 0}, 0.45f).delay(Vec3::distance(cell->position(), middle) / 1500.0f);
}

// Reached from the back key as well as by name. Leaving this way is recorded as a failed level,
// and without a transition effect the Home scene is loaded directly.
void DeleteShapes::GoToHome() {
    click();
    Analytics::progression(ProgressionStatus::Fail, kLevelName, 0);
    Analytics::design(":Hexagon:Failed:");
    isSelectable = true;
    if (Effect)
        Effect->GoHome();
    else
        scenes().load("Home");
}

// The strings are the registered names and stand apart from the members, so renaming a member does
// not change the name it is looked up by.
void DeleteShapes::describe(TypeBuilder<DeleteShapes>& t) {
    t.field("board", &DeleteShapes::board);
    t.field("spawner", &DeleteShapes::spawner);
    t.field("deleteIconParent", &DeleteShapes::deleteIconParent);
    t.field("removeText", &DeleteShapes::removeText);
    t.field("targetObjects", &DeleteShapes::targetObjects);
    t.field("hammerIcons", &DeleteShapes::hammerIcons);
    t.field("textHammer", &DeleteShapes::textHammer);
    t.field("targetShape", &DeleteShapes::targetShape);
    t.field("hammerButton", &DeleteShapes::hammerButton);
    t.field("TotalImages", &DeleteShapes::TotalImages);
    t.field("IsTimerActive", &DeleteShapes::IsTimerActive);
    t.field("Timetxt", &DeleteShapes::Timetxt);
    t.field("TimeCount", &DeleteShapes::TimeCount);
    t.field("RewardTime", &DeleteShapes::RewardTime);
    t.field("Tutorial", &DeleteShapes::Tutorial);
    t.field("fitPreview", &DeleteShapes::fitPreview);
    t.field("placeSound", &DeleteShapes::placeSound);
    t.field("turnSound", &DeleteShapes::turnSound);
    t.field("refuseSound", &DeleteShapes::refuseSound);
    t.field("deleteSound", &DeleteShapes::deleteSound);
    t.field("hammerSound", &DeleteShapes::hammerSound);
    t.field("completeSound", &DeleteShapes::completeSound);
    t.op("TutorialActive", &DeleteShapes::TutorialActive);
    t.op("GoToHome", &DeleteShapes::GoToHome);
    t.op("ActivateHammerButton", &DeleteShapes::ActivateHammerButton);
    t.op("ActiveDeleteButtons", &DeleteShapes::ActiveDeleteButtons);
    t.op("DeleteShape", &DeleteShapes::DeleteShape);
    t.op("OnPressHammer", &DeleteShapes::OnPressHammer);
    t.op("DeleteTriangle", &DeleteShapes::DeleteTriangle);
    t.op("OnComplete", &DeleteShapes::OnComplete);
}

ENGINE_REGISTER_COMPONENT(DeleteShapes)
