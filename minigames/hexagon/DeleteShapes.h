#pragma once
// The controller of the hexagon puzzle, on the scene's main camera: the board of 54 triangle cells,
// the tools (the delete tool throws away a shape of the tray, the hammer empties a filled cell), the
// level timer, the first-visit tutorial, completion and the way home. When no shape of the tray
// fits anywhere on the board, the tray is dealt again with shapes that do.
#include <vector>

#include "platform/audio/AudioClipField.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/SpriteField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class FitPreview;
class TransitionEffect;

class DeleteShapes : public engine::Component {
    ENGINE_COMPONENT(DeleteShapes)
public:
    static inline DeleteShapes* instance = nullptr;
    // Shapes may be dragged and turned (not while a tool's icons are shown).
    static inline bool isSelectable = true;

    // The full board ripples this long before the result covers it.
    static constexpr float kRippleSeen = 1.6f;
    // Canvas pixels: the bottom edge of this game's messages, between the clock and the board.
    static constexpr float kToastBottom = 1590;

    engine::Weak<engine::Node> board;              // the hexagon, as the result pictures it
    engine::Weak<engine::Node> spawner;            // the tray
    engine::Weak<engine::Node> deleteIconParent;   // one delete icon per tray position
    engine::Weak<engine::Text> removeText;         // the delete tool's hint, shown while it is armed
    std::vector<engine::Weak<engine::Node>> targetObjects;  // the board cells
    std::vector<engine::Weak<engine::Node>> hammerIcons;    // the hammer icon of cell i at i
    engine::Weak<engine::Text> textHammer;         // the hammer's hint, shown while it is armed
    engine::Sprite targetShape;                    // the picture of an empty cell
    engine::Weak<engine::Button> hammerButton;
    bool isHammeractive = false;
    bool isRemoveHintsActive = false;
    int ImageCount = 0;
    int TotalImages = 54;
    bool IsTimerActive = true;
    engine::Weak<engine::Text> Timetxt;
    float TimeCount = 300;
    int RewardTime = 60;
    engine::Weak<engine::Node> Tutorial;
    TransitionEffect* Effect = nullptr;
    engine::Weak<FitPreview> fitPreview;
    // The puzzle's own sounds, on top of the shared pick, drop and click.
    engine::AudioClip placeSound, turnSound, refuseSound, deleteSound, hammerSound, completeSound;

    int ImageFilled() const { return ImageCount; }
    // Completes the puzzle when the count reaches TotalImages.
    void setImageFilled(int value);

    void TutorialActive();
    void GoToHome();
    void ActivateHammerButton();
    void ActiveDeleteButtons();
    void DeleteShape(int index);
    void OnPressHammer();
    void DeleteTriangle();
    void OnComplete();

    // The tutorial follows an action while it is unfinished; an action before it is on screen is
    // where it starts.
    bool tutorialFinished() const;
    void tutorialStep(int index);
    // After the tray or the board changed: deals the tray again when none of its shapes fits.
    void dealIfStuck();
    void playEffect(const engine::AudioClip& clip);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<DeleteShapes>& t);

private:
    void finishTutorial();
    // Shapes can be moved and turned only while neither tool shows its icons.
    void updateSelectable();
    // A ripple of pops running out from the middle of the full board.
    void celebrate();
    static void pulse(engine::Node* icon, engine::Vec3 to);
    static void hide(engine::Node* icon);

    int firstStep_ = 0;  // the tutorial step to open on
};
