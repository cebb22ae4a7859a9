#pragma once
// The controller of the scene "OddOneOut": a square grid of identical cells in which a few differ
// (a look-alike letter, a mirrored letter or a slightly changed picture). The player taps the odd
// cells while one clock runs down across the whole run; each cleared grid adds seconds and is
// followed by a larger or harder one. One rewarded extension of 30 s, then the shared result panel.
// It sits on the cheer text's node, so its cheer tweens show and rock that text.
//
// Tuned so that looking beats guessing: a tap on an ordinary cell costs seconds, shown beside the
// clock; the clock never holds more than a minute; picture grids start from the plainest pairs and
// take in the subtler ones as the run goes on; the grid stays hidden behind "Tap to Start", and
// every grid's entrance is over within a second.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/SpriteField.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class TransitionEffect;

class OddOneOut : public engine::Component {
    ENGINE_COMPONENT(OddOneOut)
public:
    static constexpr int TotalTextureLevels = 189;
    // Row i of alphaLetters is an ordinary cell's letter, row i of missingLetters its odd look-alike.
    static const std::array<const char*, 46> alphaLetters;
    static const std::array<const char*, 46> missingLetters;
    // Letters whose odd cells show the same letter mirrored.
    static const std::array<const char*, 15> flipLetters;
    static const std::array<const char*, 6> cheerTextsArray;
    // Picture or letter indices of the last five grids, oldest first; lives as long as the process.
    static std::vector<int> previousLevels;

    static constexpr int kWrongTapCost = 3;  // seconds off the clock for a tap on an ordinary cell
    static constexpr int kLongestClock = 60;  // cleared grids never lift the clock above this
    static constexpr float kLongestEntrance = 1;  // seconds a grid takes to grow in, however large
    // How many of the pairs, plainest first, grid `level` may draw from: the subtlest come later.
    static int picturePairsOpenAt(int level);
    // The picture pairs from the plainest change to the subtlest (read once from "OddOneOut/order").
    static const std::vector<int>& pairsByPlainness();

    // Saved: best number of grids cleared in one run, and the hint count.
    static int HighScore();
    static void HighScore(int value);
    static int HintCount();
    static void HintCount(int value);

    // --- scene data
    std::vector<engine::Weak<engine::Node>> cellTemplates;  // [0] letter cell, [1] picture cell
    engine::Weak<engine::Node> gridParent;
    engine::Weak<engine::Node> tutorialPanel;
    engine::Weak<engine::Node> gameplayPanel;
    engine::Weak<engine::Node> tapPanle;
    engine::Weak<engine::Node> timeOutPanel;
    engine::Weak<engine::Node> hintCounter;  // the hint button's count badge, hidden at the start
    engine::Weak<engine::Node> HintAddObj;
    engine::Weak<engine::Text> LevelText;
    engine::Weak<engine::Text> TimeCountText;
    engine::Weak<engine::Text> score;
    engine::Weak<engine::Text> addSecText;
    engine::Weak<engine::Text> oddTextToFind;
    engine::Weak<engine::Text> cheerText;
    engine::Weak<engine::Text> remainintToFindText;
    engine::Weak<engine::Text> lvlOver_LevelCount;
    engine::Weak<engine::Text> lvlOver_TimeCount;
    engine::Weak<engine::Text> lvlOver_HighScre;
    engine::Weak<engine::Text> gamePlayHighScore;
    engine::Weak<engine::Image> oddTextureToFind;
    engine::Weak<engine::Text> lostSecText;  // the seconds a wrong tap cost, beside the clock
    bool isGameRunning = false;
    // Feel: the chime of a found cell, the buzz of a wrong tap, the tick of the last seconds.
    engine::AudioClip foundClip;
    engine::AudioClip wrongClip;
    engine::AudioClip tickClip;

    // --- run state
    int currLevel = 1;
    int numberofCol = 4;
    int TotalTime = 60;
    int TimeCount = 0;
    int timerDelay = 1;
    int sessionTimeStreak = 0;
    int gridColoms = 0;
    int gridCellCount = 0;
    int index = 0;
    int totalOddCount = 0;
    int foundOdd = 0;
    int oddIndex = 0;
    std::vector<int> oddToFind;
    int completionTime = 0;
    bool isTextureMode = false;
    bool flipMode = false;
    std::string usualLetter;
    engine::Sprite usualSprite, oddSprite;
    bool isgameOver = false;
    bool levelCoplete = false;
    bool isHintActive = true;
    bool timePopUpStarted = false;
    bool moreTimeAquired = false;
    bool highScoreCelebrated = false;
    engine::Weak<engine::Image> currCircle;
    engine::Weak<engine::Node> hint_animation;
    TransitionEffect* Effects = nullptr;

    // A letter grid in flip mode: its odd cells and its target show the letter mirrored. A picture
    // grid ignores the flip left over from an earlier letter grid.
    bool mirrored() const { return flipMode && !isTextureMode; }

    void awakeDeeds();
    void InitializeLevel();
    void assignTextFlipMode();
    int getUpperLimit() const;
    int GetColomnCount();
    void CreateGridCells();
    void assignODD();
    void tapClick();
    void OddIdentification(engine::Node* cell);
    void WrongTap(engine::Node* cell);
    void fillImage(float value);
    void levelCompleteDeeds();
    void CheerAnim(const std::string& msg);
    void hideCheerText();
    void ReloadGame();
    void Hint();
    void timeOutDeeds();
    void WatchAd();
    void RewardEarned(bool isdone);
    void GameOverDeeds();
    void openPanel(engine::Node* panel, std::function<void()> onBack);
    void closepanel(engine::Node* panel);
    void Back();

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    static void describe(engine::TypeBuilder<OddOneOut>& t);

private:
    // The player switched away or minimised the game: a running clock pauses until they tap Resume.
    void playerLeft();
    // The away pause holds play: the clock stands still.
    static bool awayHeld();
    engine::Routine startTimer();
    engine::Routine reloadRoutine();
    void startClock();
    // Steps 1 to 7 of a cleared grid: bonus, hint grant, cheer, best score. Also used when the run
    // ends in the short wait after the last find, so that grid still counts.
    void scoreClearedGrid();
    void showClock();
    // The cells grow in along the diagonals, within kLongestEntrance.
    void playEntrance();
    // The last odd cell was found but the grid not yet scored (the 1.25 s wait): score it now.
    bool scorePendingGrid();
    void hideLostSec();
    void stopClockPulse();
    void playEffect(const engine::AudioClip& clip, float volume = 1);
    // The content node (child 1) of the grid cell at a position.
    engine::Node* cellContent(int position) const;

    // Reads the grid off the frame just drawn, for the result.
    void pictureGrid();
    // The grid as the clock left it, pictured for the result, then the time-out panel over it.
    engine::Routine pictureGridThenTimeOut();

    engine::RoutineId clock_ = 0;
    int bestBefore_ = 0;       // the best before this run: beating it is a new best
    engine::Sprite lastGrid_;  // the grid the moment the clock ran out
};
