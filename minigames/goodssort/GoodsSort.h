#pragma once
// The controller of the goods-sort scene, on its main camera. It opens the saved level of the loop
// "GoodSort/Levels/0" .. "/18": deals three copies of each kind of goods onto the shelves, flies
// the shelves in to their markers and lets play run against the shared level timer (the level's own
// clock where it has one). Each sorted shelf counts; when every shelf but one is sorted the level is
// won, the next level is saved and the shelves fall away before the result panel. A shelf covered
// by the level stays under planks until enough shelves are sorted; such a level is dealt again
// until its solver can play the deal to its end.
//
// A level object's GoodsLevel names its shelf container (each child a shelf with a DropObject and a
// horizontal layout group) and its markers, one per shelf in the same order.
#include <string>
#include <vector>

#include "platform/audio/AudioClipField.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/Text.h"

class TransitionEffect;
class DropObject;
class DragObject;
class PlaceHighlight;

class GoodsSort : public engine::Component {
    ENGINE_COMPONENT(GoodsSort)
public:
    // The controller on the scene's main camera, or null.
    static GoodsSort* current();

    // --- scene data
    engine::Weak<engine::Node> parentItems;        // where the level object is made
    engine::Weak<engine::Node> ItemTemplate;       // an image with a DragObject, copied per item
    engine::Weak<engine::Node> HighlightTemplate;  // the glow that shows where a carried item would land
    engine::Weak<engine::Node> CoverTemplate;      // laid over a covered shelf, with a "Count" text
    bool IsTimerActive = true;
    engine::Weak<engine::Text> Timetxt;
    float TimeCount = 180;
    int RewardTime = 30;
    engine::Weak<engine::Text> LevelText;           // "Level 4" in the top bar
    engine::AudioClip SortedSound;
    engine::Weak<engine::ParticleBurst> Sparkle;  // thrown over a shelf as it is sorted

    // --- the level being played
    engine::Weak<engine::Node> parentChild;  // the shelf container
    engine::Weak<engine::Node> Cur_Lvl;
    std::vector<int> randomNumbers;
    int slotsCount = 0;
    int levelCount = 0;
    int totalLevel = 19;
    int totalitems = 33;
    TransitionEffect* Effects = nullptr;

    int SetSlotinfo() const { return slotsCompleted; }
    // Counts the sorted shelves; the one that leaves a single shelf unsorted wins the level.
    void SetSlotinfo(int value);

    void ModeLevelStart();
    void InstantiateLevel();
    void InstantiateItems(int itemNo);
    void disableComponent();
    void DelayForItemBouncing();
    void ChildAnim(engine::Node* Box);
    void LocationCheck(engine::Node* obj);
    void WIN();
    void Set_Level(int level);
    engine::Routine DelayForSoltDrop();
    // Seconds the sorted shop stays still after the win before the shelves fall, and the canvas
    // pixels of wall kept around the shelves in the result's picture of them.
    static constexpr float kSortedBeat = 0.9f;
    static constexpr float kPictureMargin = 40;
    void Back();

    // The shelves in level order (shelf i flew to marker i).
    const std::vector<engine::Weak<DropObject>>& shelves() const { return shelfList; }
    // A sorted shelf: its sound and sparkle.
    void celebrateSorted(DropObject& shelf);
    // While an item is carried: show where it would land at this world point (or nothing).
    void showTarget(DragObject& item, engine::Vec2 worldPoint);
    void hideTarget();
    // The cover laid over shelf i (null when it is open).
    engine::Node* coverOf(size_t i) const;

    // Why a level object cannot be played ("" when it can): too few or too many shelves for the
    // pictures there are, a shelf without its DropObject, markers that do not match.
    std::string levelProblem(const engine::Node& level) const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<GoodsSort>& t);

private:
    // Makes level `level` under parentItems if it can be played; null (and a log line) otherwise.
    engine::Node* openLevel(int level);
    void dropAwayPhysics();
    // Deals the kinds onto the shelves; with covered shelves, again until the deal can be played
    // to its end (covers are left off a level whose deals never can, with a log line).
    void deal(const std::vector<int>& kinds);
    void cover(size_t i);
    // After a shelf is sorted: each cover counts down, and opens at 0.
    void updateCovers();

    int slotsCompleted = 0;
    std::vector<engine::Weak<DropObject>> shelfList;
    std::vector<int> dealtShelves;  // the shelf of each item of the level, in the order they are made
    size_t nextDealt = 0;
    engine::Weak<PlaceHighlight> highlight;
    std::vector<engine::Weak<engine::Node>> covers;  // by shelf
    // Physics settings in force before the shelves fell, put back when the scene goes.
    bool physicsChanged = false;
    float savedUnitsPerMetre = 1;
    engine::Vec2 savedGravity;
};
