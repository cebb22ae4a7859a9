/*
 * Runs an endless round of finding the odd cells in a grid against the clock. awakeDeeds builds a
 * grid through InitializeLevel, CreateGridCells and assignODD; taps go to OddIdentification or
 * WrongTap, and a cleared grid is scored and replaced through ReloadGame. The startTimer routine
 * counts down beside this and ends the run, after one rewarded extension at most. isGameRunning
 * holds the clock while panels are open, isgameOver ends play for good, and TotalTime carries the
 * clock from one grid to the next.
 */
#include "minigames/oddoneout/OddCell.h"
#include "minigames/oddoneout/OddOneOut.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/AwayPause.h"
#include "app/BackKey.h"
#include "app/MiniGameResult.h"
#include "app/ModalPanel.h"
#include "app/ProcessObjects.h"
#include "app/ResultPicture.h"
#include "app/RewardedOffer.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/Toast.h"
#include "app/TransitionEffect.h"
#include "platform/audio/AudioClipField.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Templates.h"
#include "platform/resources/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsBatch.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"

using namespace engine;

// Entry i is the ordinary letter and missingLetters[i] the odd one hidden among its copies, such
// as "E" and "F". One index reads both, so the two lists must keep the same length and order.
const std::array<const char*, 46> OddOneOut::alphaLetters = {
    "E", "b", "Q", "R", "M", "O", "p", "d", "y", "F", "9", "f", "B", "1", "j", "G",
    "W", "d", "T", "Z", "l", "Λ", "c", "Φ", "也", "施", "留", "カ", "ご", "べ", "ゲ", "ぬ",
    "ف", "س", "ऩ", "औ", "ऱ", "ऒ", "ऎ", "Ű", "압", "예", "안", "익", "ㅞ", "ㅘ"};
const std::array<const char*, 46> OddOneOut::missingLetters = {
    "F", "d", "O", "P", "W", "0", "q", "b", "v", "E", "6", "t", "8", "l", "i", "C",
    "M", "6", "I", "z", "i", "λ", "ς", "φ", "池", "地", "歌", "ル", "こ", "へ", "サ", "ね",
    "ق", "ش", "न", "ओ", "र", "ओ", "ऐ", "Ü", "암", "얘", "언", "의", "ㅝ", "ㅚ"};
// Here the odd cell shows the same letter mirrored, so an entry has to look different when flipped
// left to right.
const std::array<const char*, 15> OddOneOut::flipLetters = {"S", "Z", "a", "b", "c", "d", "p", "q",
                                                            "y", "ル", "サ", "ぬ", "1", "छ", "율"};
const std::array<const char*, 6> OddOneOut::cheerTextsArray = {"Awesome!", "Nice !!", "Great !!",
                                                               "Wonderful!", "Amazing!", "Superb !!"};
// The last five indices drawn. The list is static, so it carries over into the next run, and it is
// shared by the letter, mirrored and picture grids although their indices mean different things.
std::vector<int> OddOneOut::previousLevels;

namespace {

constexpr float kLowTime = 9;   // the clock pulses and ticks from here down
constexpr int kExtraTime = 30;  // seconds of the rewarded extension

std::string twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

// 75 seconds give "01:15".
std::string clockText(int seconds) { return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60); }

void setText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

void setActive(Node* node, bool active) {
    if (node) node->setActive(active);
}

Node* nodeOf(Component* c) { return c ? &c->node() : nullptr; }

}  // namespace

int OddOneOut::picturePairsOpenAt(int level) {
    // Opens 60 pairs at level 1 and 8 more with each level: 68 at level 2, 100 at level 6, until
    // all are open. The clamp needs TotalTextureLevels to be at least 60.
    return std::clamp(60 + 8 * (level - 1), 60, TotalTextureLevels);
}

const std::vector<int>& OddOneOut::pairsByPlainness() {
    // Built on the first call and kept from then on.
    static const std::vector<int> order = [] {
        std::vector<int> all(TotalTextureLevels);
        for (int i = 0; i < TotalTextureLevels; ++i) all[size_t(i)] = i;
        auto list = Resources::json("OddOneOut/order");
        std::vector<int> read;
        if (list && list->is_array())
            for (auto& v : *list)
                if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < TotalTextureLevels) read.push_back(v.get<int>());
        std::vector<int> sorted = read;
        std::sort(sorted.begin(), sorted.end());
        // Sorted, a complete list equals 0, 1, 2 and so on, so one comparison finds both missing
        // and repeated pairs. The fallback is plain number order, which still gives
        // InitializeLevel a valid index for each position.
        if (sorted != all) {
            Log::warning("OddOneOut: OddOneOut/order does not list every picture pair once; pairs are drawn from all alike");
            return all;
        }
        return read;
    }();
    return order;
}

int OddOneOut::HighScore() { return Prefs::getInt(SaveKeys::HighScoreOddOne, 0, 0, std::numeric_limits<int>::max()); }
void OddOneOut::HighScore(int value) { Prefs::setInt(SaveKeys::HighScoreOddOne, value); }
// Read within range: every tenth grid adds one to it.
int OddOneOut::HintCount() { return Prefs::getInt(SaveKeys::HintOddoneCount, 5, 0, std::numeric_limits<int>::max() - 1); }
void OddOneOut::HintCount(int value) { Prefs::setInt(SaveKeys::HintOddoneCount, value); }

void OddOneOut::awake() {
    ProcessObjects::ensure();
    Effects = TransitionEffect::instance;
    if (Effects) Effects->EffectType("OnStart");
    else Log::error("OddOneOut: no transition canvas in this process; the run ends without a result panel");
}

void OddOneOut::start() {
    // Taken before play, because scoreClearedGrid overwrites the stored high score during the run
    // and the result must compare with the old one.
    bestBefore_ = HighScore();
    // Until the tutorial key is set, the run starts held behind the tutorial panel.
    if (Prefs::getInt(SaveKeys::OddOneTutorial, 0) == 0) {
        isGameRunning = false;
        setActive(gameplayPanel.get(), false);
        setActive(tutorialPanel.get(), true);
    }
    // The first grid stays hidden until play starts, so it cannot be read behind "Tap to Start".
    if (!isGameRunning) setActive(gridParent.get(), false);
    awakeDeeds();
    // The clock can start right away: startTimer idles while isGameRunning is false.
    startClock();
}

void OddOneOut::update() {
    if (BackKey::sceneBack()) Back();
}

void OddOneOut::onApplicationPause(bool paused) {
    if (paused) playerLeft();
}

void OddOneOut::onApplicationFocus(bool focused) {
    if (!focused) playerLeft();
}

void OddOneOut::playerLeft() {
    // Asks for the pause only during live play; behind a panel or after the end the clock is
    // already held.
    if (isGameRunning && !isgameOver && AwayPause::instance) AwayPause::instance->pause();
}

// While this is true startTimer does not count down, even though isGameRunning stays set.
bool OddOneOut::awayHeld() { return AwayPause::instance && AwayPause::instance->holdsPlay(); }

void OddOneOut::awakeDeeds() {
    setText(gamePlayHighScore.get(), "High Score : " + twoDigits(HighScore()));
    setActive(hintCounter.get(), false);
    setActive(nodeOf(oddTextToFind.get()), false);
    setActive(nodeOf(oddTextureToFind.get()), false);
    // Cleared before each grid so that scorePendingGrid cannot take the counts of the previous one
    // for a finished grid.
    totalOddCount = 0;
    foundOdd = 0;
    InitializeLevel();
}

void OddOneOut::InitializeLevel() {
    // 1. Mode: a letter grid for 0..50, a picture grid for 51..100.
    isTextureMode = Random::range(0, 101) > 50;
    // flipMode keeps its old value on a picture grid, so code that reads it has to test
    // isTextureMode first.
    if (!isTextureMode) assignTextFlipMode();

    // 2. Content, not one of the last five grids'.
    // Pictures come from the plainest pairs first: the subtle ones only on later grids.
    const int upper = isTextureMode ? picturePairsOpenAt(currLevel) : getUpperLimit();
    // Draws again until the index is new. This ends because at most five are remembered while the
    // smallest pool, flipLetters, has fifteen. For pictures the draw is a position in the
    // plainness order, and the pair number found there is what is remembered.
    do index = isTextureMode ? pairsByPlainness()[size_t(Random::range(0, upper))] : Random::range(0, upper);
    while (std::find(previousLevels.begin(), previousLevels.end(), index) != previousLevels.end());
    previousLevels.push_back(index);
    if (previousLevels.size() > 5) previousLevels.erase(previousLevels.begin());

    // 3. Size.
    gridColoms = GetColomnCount();
    setText(score.get(), ":" + std::to_string(foundOdd) + "/" + std::to_string(totalOddCount));
    gridCellCount = gridColoms * gridColoms;

    // 4. What to look for.
    if (isTextureMode) {
        usualSprite = Resources::sprite("OddOneOut/Images/" + std::to_string(index));
        oddSprite = Resources::sprite("OddOneOut/Odd/" + std::to_string(index));
        if (oddTextureToFind) {
            oddTextureToFind->sprite = oddSprite;
            oddTextureToFind->node().setActive(true);
        }
    } else if (flipMode) {
        usualLetter = flipLetters[size_t(index)];
        if (oddTextToFind) {
            oddTextToFind->text = usualLetter;
            oddTextToFind->node().setActive(true);
            // The sample is mirrored like the cell to find; the other letter mode sets the scale
            // back, as the same text object serves both.
            oddTextToFind->node().setLocalScale({-1, 1, 1});
        }
    } else {
        usualLetter = alphaLetters[size_t(index)];
        if (oddTextToFind) {
            oddTextToFind->text = missingLetters[size_t(index)];
            oddTextToFind->node().setActive(true);
            oddTextToFind->node().setLocalScale({1, 1, 1});
        }
    }

    // 5. Cells; 6. clock.
    CreateGridCells();
    // TotalTime already includes the bonus of the grid before, so the clock carries on instead of
    // starting afresh.
    TimeCount = TotalTime;
    showClock();

    // 7. Entrance, unless the grid waits hidden for the start.
    if (isGameRunning) playEntrance();
    // Lets hints and scoring work again; scoreClearedGrid had shut them off.
    levelCoplete = false;
}

void OddOneOut::playEntrance() {
    Node* cells = gridParent.get();
    if (!cells) return;
    cells->setActive(true);
    constexpr float grow = 0.6f;
    // Counts the diagonal steps from the first cell to the last: 5 columns give 8. The guard
    // avoids dividing by zero on a grid of one cell.
    const int diagonals = std::max(1, 2 * (gridColoms - 1));
    // The delay per diagonal shrinks on large grids, so that the last cell has finished growing
    // within kLongestEntrance.
    const float step = std::min(0.05f, (kLongestEntrance - grow) / float(diagonals));
    for (size_t i = 0; i < cells->childCount(); ++i) {
        // With 5 columns, cell 7 is in row 1, column 2, and starts 3 steps after the first.
        const int row = gridColoms > 0 ? int(i) / gridColoms : 0, column = gridColoms > 0 ? int(i) % gridColoms : 0;
        // Scales the cell and not its content, whose own scale may be mirrored.
        Tween::scaleFrom(cells->child(i), {0.5f, 0.5f, 0.5f}, grow).ease(Ease::Spring).delay(step * float(row + column));
    }
}

void OddOneOut::assignTextFlipMode() {
    int draw = Random::range(0, 5);
    // Two of the five equally likely draws, so 40% of letter grids are mirrored ones.
    flipMode = draw == 0 || draw == 2;
}

// The bound is exclusive, as Random::range takes it.
int OddOneOut::getUpperLimit() const {
    if (isTextureMode) return TotalTextureLevels;
    return flipMode ? int(flipLetters.size()) : int(missingLetters.size());
}

int OddOneOut::GetColomnCount() {
    setText(LevelText.get(), "Score : " + twoDigits(currLevel - 1));
    // Only each fifth level sets a new size: level 5 gives 5 columns, level 10 gives 6, level 40
    // gives 12, and the levels between keep the last one. From level 45 on each grid draws 8 to
    // 11.
    if (currLevel >= 45) numberofCol = Random::range(8, 12);
    else if (currLevel % 5 == 0) numberofCol = currLevel / 5 + 4;
    if (auto* grid = gridParent ? gridParent->get<GridLayoutGroup>() : nullptr) {
        grid->spacing = {1, 1};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = numberofCol;
        // Cells shrink as columns are added: 5 columns give a side of 150, 12 give 80.
        float side = float(200 - 10 * numberofCol);
        grid->cellSize = {side, side};
    }
    // One odd cell through level 9, two from level 10, three from 20, and four from 30 on.
    totalOddCount = std::min(currLevel / 10 + 1, 4);
    return numberofCol;
}

Node* OddOneOut::cellContent(int position) const {
    Node* cell = gridParent ? gridParent->child(size_t(position)) : nullptr;
    return OddCell::content(cell);
}

void OddOneOut::CreateGridCells() {
    // Template 0 is for letters and template 1 for pictures; a list too short gives null, which is
    // reported below.
    Node* tmpl = cellTemplates.size() > (isTextureMode ? 1u : 0u) ? cellTemplates[isTextureMode ? 1 : 0].get() : nullptr;
    if (!tmpl || !gridParent || !OddCell::whole(tmpl)) {
        Log::error("OddOneOut: the scene lacks its cell templates (each an OddCell naming its ring, content and hit "
                   "area) or grid; no grid is built");
        return;
    }
    // The ordinary letter or picture is written on the template before it is copied, so each copy
    // starts as an ordinary cell and assignODD has only a few to change.
    if (Node* content = OddCell::content(tmpl)) {
        if (isTextureMode) {
            if (auto* image = content->get<Image>()) image->sprite = usualSprite;
        } else if (auto* text = content->get<Text>()) {
            text->text = usualLetter;
        }
    }
    for (int i = 0; i < gridCellCount; ++i) {
        Node* cell = Templates::instantiate(*tmpl, gridParent.get(), false);
        if (!cell) continue;
        // The name is the cell's position, counted row by row from 0.
        cell->setName(std::to_string(i));
        cell->setActive(true);
    }
    assignODD();
}

// Picks the odd cells of a freshly built grid, changes their content and then binds the taps.
// Positions in oddToFind are child positions in gridParent, so the cells must not be reordered
// afterwards.
void OddOneOut::assignODD() {
    oddToFind.clear();
    if (!gridParent) return;
    // The second bound keeps the draw below from searching forever for a free position when the
    // grid has fewer cells than odd ones wanted.
    for (int n = 0; n < totalOddCount && n < gridCellCount; ++n) {
        do oddIndex = Random::range(0, gridCellCount);
        while (std::find(oddToFind.begin(), oddToFind.end(), oddIndex) != oddToFind.end());
        oddToFind.push_back(oddIndex);
        Node* cell = gridParent->child(size_t(oddIndex));
        if (!cell) continue;
        // The tag has to be set before the loop below, which chooses each button's handler by it.
        cell->setTag("Odd");
        if (Node* content = OddCell::content(cell)) {
            if (isTextureMode) {
                if (auto* image = content->get<Image>()) image->sprite = oddSprite;
            } else if (flipMode) {
                content->setLocalScale({-1, 1, 1});
            } else if (auto* text = content->get<Text>()) {
                text->text = missingLetters[size_t(index)];
            }
        }
    }
    // Odd cells answer the tap; a tap on an ordinary one shakes it and costs seconds.
    for (size_t i = 0; i < gridParent->childCount(); ++i) {
        Node* cell = gridParent->child(i);
        auto* button = cell->get<Button>();
        Node* hitArea = OddCell::hitArea(cell);
        if (auto* image = hitArea ? hitArea->get<Image>() : nullptr) image->raycastTarget = true;
        if (!button) continue;
        // The handler keeps only a weak reference, so a cell destroyed by a reload reaches it as
        // null and is ignored.
        Weak<Node> weak(cell);
        if (cell->compareTag("Odd"))
            button->onClick.add([this, weak] { OddIdentification(weak.get()); }, "OddOneOut.OddIdentification");
        else
            button->onClick.add([this, weak] { WrongTap(weak.get()); }, "OddOneOut.WrongTap");
    }
    // One hint per find: Hint clears this and the next find sets it again.
    isHintActive = true;
}

void OddOneOut::stopClockPulse() {
    if (!TimeCountText) return;
    // The tweens go first, or a running pulse would overwrite the scale set after it.
    Tween::cancelAll(&TimeCountText->node());
    TimeCountText->node().setLocalScale({1, 1, 1});  // not left half-grown
}

// Wrong taps and the countdown both change TimeCount; the display stops at zero.
void OddOneOut::showClock() { setText(TimeCountText.get(), clockText(std::max(TimeCount, 0))); }

void OddOneOut::startClock() {
    // Stops the running clock first, since two routines would take two seconds off for each one
    // played.
    if (clock_) stopRoutine(clock_);
    clock_ = startRoutine(startTimer());
}

// Each pass of the loop is one second of play. An empty clock leads to the time-out panel the
// first time and to the end of the run once the extension has been used. Either way the routine
// finishes, and only startClock brings the countdown back.
Routine OddOneOut::startTimer() {
    for (;;) {
        if (!isGameRunning || isgameOver || awayHeld()) {
            co_await nextFrame();
            continue;
        }
        if (TimeCount < 1) {
            stopClockPulse();
            setText(TimeCountText.get(), "00:00");
            // The routine is about to finish, so a later startClock must not try to stop it.
            clock_ = 0;
            if (!moreTimeAquired) {
                timeOutDeeds();
                co_return;
            }
            // The run ends on the grid the extended clock left, which the result pictures.
            isGameRunning = false;
            // Waits until the frame with the final clock is drawn, so the picture is taken before
            // GameOverDeeds brings up the result.
            co_await endOfFrame();
            pictureGrid();
            GameOverDeeds();
            co_return;
        }
        showClock();
        // A second of play: the time the player is away does not count towards it. Wrong taps that
        // empty the clock meanwhile end it at once.
        bool emptied = false;
        // A second begun at 10.0 ends at 11.0; three seconds away move its end to 14.0. The 1e-9
        // lets a frame that falls short of the mark by a rounding error still end the second.
        for (double until = gameTime().time + 1; gameTime().time + 1e-9 < until && !emptied;) {
            co_await nextFrame();
            if (awayHeld()) until += gameTime().deltaTime;
            emptied = TimeCount < 1;
        }
        // Back at the top, the empty clock ends the run without taking another second off.
        if (emptied) continue;
        TimeCount -= timerDelay;
        // Counts seconds played only; those lost to wrong taps are not part of the total time.
        sessionTimeStreak += timerDelay;
        if (TimeCount <= kLowTime && TimeCount > 0) playEffect(tickClip, 0.8f);
        // The flag keeps the looping pulse from being started again each second. RewardEarned
        // clears it, so the pulse can return when the extended clock runs low.
        if (TimeCount <= kLowTime && !timePopUpStarted && TimeCountText) {
            timePopUpStarted = true;
            float grown = TimeCountText->node().localScale().x + 0.15f;
            Tween::scale(&TimeCountText->node(), {grown, grown, grown}, 0.5f).ease(Ease::Linear).loop(LoopType::PingPong);
        }
    }
}

void OddOneOut::tapClick() {
    setActive(tapPanle.get(), false);
    // A grid still hidden from start gets its entrance now; one already on show is not animated
    // twice.
    const bool waiting = gridParent && !gridParent->activeSelf();
    isGameRunning = true;
    if (waiting) playEntrance();
}

void OddOneOut::OddIdentification(Node* cell) {
    SoundsManager::play(Sound::Click);
    // A found cell loses its tag below, so tapping it again stops here and is not counted twice.
    if (!cell || !cell->compareTag("Odd") || isgameOver) return;
    playEffect(foundClip);

    if (Node* hitArea = OddCell::hitArea(cell))
        if (auto* image = hitArea->get<Image>()) image->raycastTarget = false;
    // Works because assignODD stored child positions. The cell leaves the list, so Hint will not
    // point at it.
    std::erase(oddToFind, cell->siblingIndex());
    cell->setTag("Untagged");
    foundOdd += 1;
    setText(score.get(), ":" + std::to_string(foundOdd) + "/" + std::to_string(totalOddCount));

    if (Node* ring = OddCell::ring(cell)) {
        currCircle.reset(ring->get<Image>());
        Tween::value(0, 1, 1, [this](float v) { fillImage(v); }).ease(Ease::Linear).ignoreTimeScale().owner(this);
    }
    if (Node* content = OddCell::content(cell)) {
        // The mirrored letter keeps its negative x, or shrinking would turn it round to look like
        // the others.
        Vec3 found = mirrored() ? Vec3{-0.75f, 0.75f, 0.75f} : Vec3{0.75f, 0.75f, 0.75f};
        Tween::scale(content, found, 0.25f).ease(Ease::InBounce).ignoreTimeScale();
    }
    Tween::punchScale(cell, {0.12f, 0.12f, 0}, 0.3f).ignoreTimeScale();

    if (foundOdd == totalOddCount) {
        // The wait leaves time for the one-second ring to close. The clock still runs meanwhile,
        // and scorePendingGrid covers a run that ends in between.
        invoke("levelCompleteDeeds", 1.25f, [this] { levelCompleteDeeds(); });
        return;
    }
    if (remainintToFindText) {
        remainintToFindText->text = std::to_string(totalOddCount - foundOdd) + " more To Find";
        remainintToFindText->node().setActive(true);
    }
    isHintActive = true;
}

void OddOneOut::WrongTap(Node* cell) {
    if (!cell || isgameOver || !isGameRunning) return;
    playEffect(wrongClip, 0.7f);
    Tween::shakeRotation(cell, {0, 0, 12}, 0.35f).ignoreTimeScale();
    // A guess costs seconds; once the grid is cleared the taps before the next one are free.
    if (foundOdd >= totalOddCount || TimeCount < 1) return;
    // Takes no more than the clock holds: with 1 second left the cost is at most 1, and that is
    // also the number shown. The clock cannot go below zero here.
    const int cost = std::min(kWrongTapCost, TimeCount);
    TimeCount -= cost;
    // Shown at once, since the routine would refresh the display only at its next second.
    showClock();
    if (TimeCountText) Tween::punchScale(&TimeCountText->node(), {0.25f, 0.25f, 0}, 0.3f).ignoreTimeScale();
    if (Text* lost = lostSecText.get()) {
        lost->text = "-" + std::to_string(cost);
        lost->node().setActive(true);
        lost->node().setLocalScale({1, 1, 1});
        Tween::scaleFrom(&lost->node(), {1.8f, 1.8f, 1.8f}, 0.3f).ease(Ease::OutBack).ignoreTimeScale();
        // A second wrong tap restarts the wait; otherwise the first tap's timer would hide the new
        // number early.
        cancelInvoke("hideLostSec");
        invoke("hideLostSec", 1.2f, [this] { hideLostSec(); });
    }
}

void OddOneOut::hideLostSec() { setActive(nodeOf(lostSecText.get()), false); }

void OddOneOut::fillImage(float value) {
    // The ring can be destroyed before its fill ends, for example when timeOutDeeds reloads the
    // grid at once.
    if (currCircle) currCircle->fillAmount = value;
}

void OddOneOut::levelCompleteDeeds() {
    // The run may have ended in the wait after the last find: that grid was counted then.
    if (isgameOver) return;
    scoreClearedGrid();
    ReloadGame();
}

void OddOneOut::scoreClearedGrid() {
    levelCoplete = true;
    setActive(nodeOf(remainintToFindText.get()), false);
    SoundsManager::play(Sound::Completion);

    // Five minus the seconds the clock lost on this grid, wrong taps included: from 30 down to 27
    // gives 2.
    completionTime = TimeCount - TotalTime + 5;
    // The bonus fills the clock up to a minute at most, and what it adds is what shows.
    const int bonus = std::clamp(completionTime, 1, 4) * totalOddCount;
    const int added = std::max(0, std::min(TimeCount + bonus, kLongestClock) - TimeCount);
    if (addSecText && added > 0) {
        addSecText->text = "+" + std::to_string(added);
        addSecText->node().setActive(true);
    }
    // TimeCount itself is left alone; InitializeLevel copies this total into it when the next grid
    // is ready.
    TotalTime = TimeCount + added;

    PrefsBatch batch;
    // Tests the level just cleared, so it must come before the increment: levels 10, 20 and so on
    // give a hint.
    if (currLevel != 0 && currLevel % 10 == 0) {
        batch.setInt(SaveKeys::HintOddoneCount, HintCount() + 1);
        setActive(HintAddObj.get(), true);
    }
    currLevel += 1;
    // Cheers when the grid took at most 6 seconds off the clock.
    if (completionTime >= -1) CheerAnim(cheerTextsArray[size_t(Random::range(0, int(cheerTextsArray.size())))]);
    // After the increment, currLevel - 1 is the level just cleared, which is the score. The record
    // is stored on each grid that beats it, but celebrated once in a run.
    if (HighScore() < currLevel - 1) {
        if (!highScoreCelebrated) {
            CheerAnim("New High Score !!");
            highScoreCelebrated = true;
        }
        batch.setInt(SaveKeys::HighScoreOddOne, currLevel - 1);
    }
    batch.commit();
}

void OddOneOut::CheerAnim(const std::string& msg) {
    setText(cheerText.get(), msg);
    Tween::scale(&node(), {1, 1, 1}, 1).ease(Ease::Linear);
    // Starts tilted 7 degrees one way, so the loop swings evenly to 7 degrees on the other side.
    node().setLocalEulerAngles({0, 0, 7});
    Tween::rotate(&node(), {0, 0, -7}, 1).ease(Ease::Linear).loop(LoopType::PingPong);
    invoke("hideCheerText", 4, [this] { hideCheerText(); });
}

void OddOneOut::hideCheerText() {
    // Hidden by scale, so the object stays active.
    if (cheerText) cheerText->node().setLocalScale({0, 0, 0});
}

void OddOneOut::ReloadGame() { startRoutine(reloadRoutine()); }

Routine OddOneOut::reloadRoutine() {
    if (gridParent)
        for (auto& cell : gridParent->children()) engine::destroy(cell.get());
    // The old cells have to be out of the grid before new ones are made, because assignODD finds
    // cells by child position.
    co_await waitRealtime(0.5f);
    // Tested after the wait, since the run can end during it and no further grid is wanted then.
    if (!isgameOver) awakeDeeds();
}

void OddOneOut::Hint() {
    // Refused between a cleared grid and the next one, and while the last hint's cell is still to
    // be found.
    if (levelCoplete || !isHintActive || oddToFind.empty()) return;
    SoundsManager::play(Sound::Click);
    isHintActive = false;
    // The first cell not yet found, as OddIdentification removes the found ones from the list.
    Node* target = cellContent(oddToFind[0]);
    hint_animation.reset(target);
    if (!target) return;
    Vec3 small = mirrored() ? Vec3{-0.66f, 0.66f, 0.66f} : Vec3{0.66f, 0.66f, 0.66f};
    Tween::scale(target, small, 0.5f).ease(Ease::Linear).loop(LoopType::PingPong);
}

// Scores a grid whose last odd cell was found but whose delayed levelCompleteDeeds has not run
// yet. Returns false when cells are still to be found, no grid is counted or the grid was already
// scored.
bool OddOneOut::scorePendingGrid() {
    if (levelCoplete || totalOddCount == 0 || foundOdd != totalOddCount) return false;
    // Without this the delayed call would score the same grid a second time.
    cancelInvoke("levelCompleteDeeds");
    scoreClearedGrid();
    return true;
}

void OddOneOut::timeOutDeeds() {
    // A grid cleared in the last second counts on the panel too; the next one waits behind it.
    if (scorePendingGrid()) ReloadGame();
    // Scoring comes before the texts below, so they already show the raised level and high score.
    isGameRunning = false;
    setText(lvlOver_HighScre.get(), "HighScore : " + twoDigits(HighScore()));
    setText(lvlOver_LevelCount.get(), "Score : " + std::to_string(currLevel - 1));
    setText(lvlOver_TimeCount.get(),
            "Total Time : " + twoDigits(sessionTimeStreak / 60) + ":" + twoDigits(sessionTimeStreak % 60));
    setText(TimeCountText.get(), "00:00");
    startRoutine(pictureGridThenTimeOut());
}

void OddOneOut::pictureGrid() {
    if (gridParent) lastGrid_ = ResultPicture::of(*gridParent);
}

Routine OddOneOut::pictureGridThenTimeOut() {
    co_await endOfFrame();
    // Taken before the panel opens, so the panel does not cover the grid. GameOverDeeds uses this
    // picture if the player declines more time.
    pictureGrid();
    // The back key takes the run's end, as "No thanks" does.
    Weak<OddOneOut> self(this);
    openPanel(timeOutPanel.get(), [self] {
        if (self) self->GameOverDeeds();
    });
}

void OddOneOut::WatchAd() {
    if (isgameOver) return;
    // The offer's callbacks may come after this component is gone, so they hold it weakly. The
    // first grants the extra time and the last ends the run.
    Weak<OddOneOut> self(this);
    RewardedOffer::show(
        [self] {
            if (self) self->RewardEarned(true);
        },
        "Ad Not Available", 1,
        [self] {
            if (self) self->GameOverDeeds();
        });
}

void OddOneOut::RewardEarned(bool isdone) {
    // The extension is granted once a run; a repeated callback changes nothing.
    if (!isdone || isgameOver || moreTimeAquired) return;
    stopClockPulse();
    moreTimeAquired = true;
    timePopUpStarted = false;
    // TotalTime is set as well, because a reload still waiting copies it into TimeCount when its
    // grid is built.
    TotalTime = kExtraTime;
    TimeCount = kExtraTime;
    if (addSecText) {
        addSecText->text = "+" + std::to_string(kExtraTime);
        addSecText->node().setActive(true);
    }
    // Only the clock restarts: a grid reload in progress must still build the next grid.
    startClock();
    closepanel(timeOutPanel.get());
    isGameRunning = true;
}

void OddOneOut::GameOverDeeds() {
    // Reached from the clock, the back key, the offer and a bound event, so a second call must not
    // show another result.
    if (isgameOver) return;
    // The last odd cell was found but the clock ran out before the grid was scored: it counts.
    scorePendingGrid();
    isGameRunning = false;
    setActive(timeOutPanel.get(), false);
    highScoreCelebrated = false;
    // Set before the panel closes: the callback in closepanel turns isGameRunning back on, and
    // this flag is then what keeps the clock and the taps stopped.
    isgameOver = true;
    closepanel(timeOutPanel.get());
    // A run is scored, not lost: the result shows the grids cleared and celebrates a new best.
    MiniGameResult result = MiniGameResult::scoredRound(std::max(0, currLevel - 1), bestBefore_);
    // The picture comes from pictureGrid, which ran before the panel or the result was shown.
    result.picture = lastGrid_;
    if (Effects) Effects->showMiniGameResult(result);
}

void OddOneOut::openPanel(Node* panel, std::function<void()> onBack) {
    if (!panel) return;
    hideCheerText();
    // Holds the clock while the panel is up; closepanel sets the flag again.
    isGameRunning = false;
    SoundsManager::play(Sound::Panel);
    if (auto* animator = panel->get<Animator>()) animator->setBool("ClosePanel", false);
    ModalPanel::open(panel, 2);
    BackKey::opened(panel, std::move(onBack));
}

void OddOneOut::closepanel(Node* panel) {
    if (!panel) return;
    SoundsManager::play(Sound::Panel);
    if (auto* animator = panel->get<Animator>()) animator->setBool("ClosePanel", true);
    Weak<OddOneOut> self(this);
    // Play resumes in the callback. It holds the component weakly, as the scene may be left before
    // it runs.
    ModalPanel::close(panel, 1, [self] {
        if (self) self->isGameRunning = true;
    });
}

void OddOneOut::Back() {
    // Without the transition canvas the home scene is loaded directly, so the player can still
    // leave.
    if (Effects) Effects->GoHome();
    else engine::scenes().load("Home");
}

void OddOneOut::playEffect(const AudioClip& clip, float volume) { SoundsManager::effect(clip, volume); }

// The names are plain text, so renaming a member does not change them. Whatever refers to one by
// name needs its spelling kept, as with "tapPanle".
void OddOneOut::describe(TypeBuilder<OddOneOut>& t) {
    t.field("cellTemplates", &OddOneOut::cellTemplates);
    t.field("gridParent", &OddOneOut::gridParent);
    t.field("tutorialPanel", &OddOneOut::tutorialPanel);
    t.field("gameplayPanel", &OddOneOut::gameplayPanel);
    t.field("tapPanle", &OddOneOut::tapPanle);
    t.field("timeOutPanel", &OddOneOut::timeOutPanel);
    t.field("hintCounter", &OddOneOut::hintCounter);
    t.field("HintAddObj", &OddOneOut::HintAddObj);
    t.field("LevelText", &OddOneOut::LevelText);
    t.field("TimeCountText", &OddOneOut::TimeCountText);
    t.field("score", &OddOneOut::score);
    t.field("addSecText", &OddOneOut::addSecText);
    t.field("oddTextToFind", &OddOneOut::oddTextToFind);
    t.field("cheerText", &OddOneOut::cheerText);
    t.field("remainintToFindText", &OddOneOut::remainintToFindText);
    t.field("lvlOver_LevelCount", &OddOneOut::lvlOver_LevelCount);
    t.field("lvlOver_TimeCount", &OddOneOut::lvlOver_TimeCount);
    t.field("lvlOver_HighScre", &OddOneOut::lvlOver_HighScre);
    t.field("gamePlayHighScore", &OddOneOut::gamePlayHighScore);
    t.field("oddTextureToFind", &OddOneOut::oddTextureToFind);
    t.field("lostSecText", &OddOneOut::lostSecText);
    t.field("isGameRunning", &OddOneOut::isGameRunning);
    t.field("foundClip", &OddOneOut::foundClip);
    t.field("wrongClip", &OddOneOut::wrongClip);
    t.field("tickClip", &OddOneOut::tickClip);
    t.op("tapClick", &OddOneOut::tapClick);
    t.op("Hint", &OddOneOut::Hint);
    t.op("WatchAd", &OddOneOut::WatchAd);
    t.op("GameOverDeeds", &OddOneOut::GameOverDeeds);
    t.op("Back", &OddOneOut::Back);
}

ENGINE_REGISTER_COMPONENT(OddOneOut)
