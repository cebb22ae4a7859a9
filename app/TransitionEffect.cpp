/*
 * Carries a play scene from its loading curtain to its result and on to the next scene, handing
 * the work to five part objects and keeping the order between them. EffectType is the hub:
 * "OnStart" plays the curtain, "OnComplete" stages the result from the outcome held in clock_.
 * During play, update feeds the clock; when time runs out the game-over panel opens, and leads to
 * the result through GetTimeLater or back into play through a rewarded offer. Each way out asks
 * for a scene and then calls ResetValue, since this object outlives the scene and its parts would
 * keep the old round's state.
 */
#include "app/TransitionEffect.h"

#include "app/Analytics.h"
#include "app/AppLinks.h"
#include "app/BackKey.h"
#include "app/GlobalValues.h"
#include "app/IndexWrap.h"
#include "app/ModalPanel.h"
#include "app/ResultPicture.h"
#include "app/RewardedOffer.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"

using engine::Node;

namespace {

// A damaged or hand-edited save can hold any number: level numbers are wrapped into 0..N-1 where
// they are read, so they never index past the catalogue.
int wrapLevel(int level) { return wrapIndex(level, GlobalValues::PlimsyPuzzleModels); }

// Only a stored 1 counts as completed; a level with no entry reads as 0, so it is still to be
// played.
bool levelCompleted(int level) { return engine::Prefs::getInt(SaveKeys::LevelCount(level), 0) == 1; }

// The skip offer pays for the next tidy level, so only the tidy-level scene makes it.
bool inTidyLevelScene() { return engine::scenes().activeName() == "Plimsy"; }

}  // namespace

// --- registration

void TransitionEffect::awake() {
    instance = this;
    IsGameStart = false;
    // Until openPanel names another panel, GoHome closes the rating panel if that one is up.
    CurPnl = rating_.RateUSPnl;
    curtain_.keepReady();
}

void TransitionEffect::onDestroy() {
    // If a newer object has already registered itself, destroying this one must not clear its
    // pointer.
    if (instance == this) instance = nullptr;
}

// --- start of a play scene and the result

void TransitionEffect::EffectType(const std::string& Case) {
    // Any other string matches neither branch and does nothing.
    if (Case == "OnStart") {
        const bool skipOffered = inTidyLevelScene();
        if (skipOffered) skip_.begin();
        curtain_.play(engine::Random::range(0.6f, 1.0f), *this);
        if (skipOffered) skip_.schedule(*this);
        Analytics::design(":GameSceneLoaded:" + engine::scenes().activeName());
        invoke("ChkRate", 1, [this] { rating_.check(*this, result_.GoldStar); });
    } else if (Case == "OnComplete") {
        result_.prepare();
        GlobalValues::ShowRatePnl += 1;
        skip_.show(false);
        // The outcome is read from the clock here, so isGameOver must be settled before
        // "OnComplete" is raised.
        result_.play(clock_.isGameOver, IconIndex, *this);
        // A lost round in a mini-game is played again; its win says how to go on (showMiniGameResult).
        result_.offerPlayOn(!inTidyLevelScene(), MiniGameResult::PlayOn::PlayAgain);
    }
}

void TransitionEffect::showMiniGameResult(const MiniGameResult& result) {
    showResult(false);
    // Comes after showResult, whose "OnComplete" pass prepares the panel and sets its own play-on
    // offer; run earlier, the mini-game's details would be overwritten.
    result_.showMiniGame(result);
}

engine::Routine TransitionEffect::showMiniGameResultAfter(float seconds, engine::Weak<engine::Node> area,
                                                          MiniGameResult::PlayOn playOn) {
    co_await engine::wait(seconds);
    co_await engine::endOfFrame();  // the frame is whole
    MiniGameResult result;
    result.playOn = playOn;
    // The node is held weakly because it can be destroyed during the wait; the result then shows
    // without a picture.
    if (area) result.picture = ResultPicture::of(*area);
    showMiniGameResult(result);
}

void TransitionEffect::showResult(bool lost) {
    clock_.isGameOver = lost;
    showResult();
}

// --- modal panels

void TransitionEffect::openPanel(Node* panel, std::function<void()> onBack) {
    SoundsManager::play(Sound::Panel);
    // Only the latest panel is remembered, so GoHome closes that one and no panel opened before
    // it.
    CurPnl = panel;
    ModalPanel::open(panel, 1);
    BackKey::opened(panel, std::move(onBack));
}

void TransitionEffect::closepanel(Node* panel) {
    SoundsManager::play(Sound::Panel);
    ModalPanel::close(panel, 0.5f);
}

// --- leaving a play scene

void TransitionEffect::GoHome() {
    SoundsManager::play(Sound::Click);
    // closepanel leaves CurPnl set, so the active check keeps an already closed panel from being
    // closed, and heard, a second time.
    if (CurPnl && CurPnl->activeInHierarchy()) closepanel(CurPnl.get());
    engine::scenes().load("Home");
    ResetValue();
}

void TransitionEffect::LoadNext() {
    SoundsManager::play(Sound::Click);
    Analytics::design(":GameScene: Plimsy");
    engine::scenes().load("Plimsy");
    ResetValue();
}

void TransitionEffect::PlayOn() {
    SoundsManager::play(Sound::Click);
    engine::scenes().load(engine::scenes().activeName());
    ResetValue();
}

void TransitionEffect::ResetValue() {
    clock_.reset();
    curtain_.hide();
    result_.hide();
    skip_.stop(*this);
    invoke("SetProperties", 1, [this] { result_.prepare(); });
}

// Saves the level to play next. A completed level gives way to the first unfinished one after it,
// then to the first from 0 up: with 10 levels and only 2 and 5 unfinished, asking for 7 tries 8
// and 9, then 0, 1 and saves 2. Once all 10 count as completed the search is skipped and the level
// asked for is saved, wrapped.
void TransitionEffect::setLvl(int level) {
    const int n = GlobalValues::PlimsyPuzzleModels;
    int next = level;
    if (GlobalValues::NolvlCompleted() < n && levelCompleted(level)) {
        bool found = false;
        for (int i = level + 1; i < n && !found; ++i)
            if (!levelCompleted(i)) { next = i; found = true; }
        for (int j = 0; j < level && !found; ++j)
            if (!levelCompleted(j)) { next = j; found = true; }
        if (!found) return;  // every level is done: the saved level stays
    }
    engine::Prefs::setInt(SaveKeys::PlimsyLevel, wrapLevel(next));
}

// --- level timer

void TransitionEffect::update() {
    // Each true from tick opens the panel and plays the sound again, so tick has to report a loss
    // on a single frame.
    if (!clock_.tick(engine::gameTime().deltaTime, IsGameStart)) return;
    // The back key takes the loss, as "No thanks" does.
    openPanel(clock_.GameOverPnl.get(), [this] { GetTimeLater(); });
    SoundsManager::play(Sound::Failed);
}

void TransitionEffect::GetTimeLater() {
    SoundsManager::play(Sound::Click);
    closepanel(clock_.GameOverPnl.get());
    EffectType("OnComplete");
}

// --- rewarded offers

void TransitionEffect::ExtraTimeByWatchAd() {
    SoundsManager::play(Sound::Click);
    // The offer's callback can arrive after this object is gone; the weak pointer turns it into a
    // no-op then.
    engine::Weak<TransitionEffect> self(this);
    RewardedOffer::show([self] {
        if (self) self->ExtraTimeReward(true);
    });
}

void TransitionEffect::SkipLevelByWatchAd() {
    engine::Weak<TransitionEffect> self(this);
    RewardedOffer::show([self] {
        if (self) self->Reward(true);
    });
}

void TransitionEffect::ExtraTimeReward(bool isDone) {
    if (!isDone) return;
    clock_.grantExtraTime();
    closepanel(clock_.GameOverPnl.get());
    // update passes this flag to tick, so setting it lets the clock and input go on with the
    // granted time.
    IsGameStart = true;
}

void TransitionEffect::Reward(bool isDone) {
    if (!isDone) return;
    const int n = GlobalValues::PlimsyPuzzleModels;
    const int saved = wrapLevel(engine::Prefs::getInt(SaveKeys::PlimsyLevel, 0));
    if (GlobalValues::isLevelSelected) {
        const int k = wrapLevel(GlobalValues::CurLevelSelected);
        GlobalValues::CurLevelSelected = wrapIndex(k + 1, n);
        // The saved level moves only when the skipped one lies beyond it. With 10 levels and 7
        // saved, skipping 4 selects 5 and leaves 7 saved; skipping 8 selects 9 and hands 9 to
        // setLvl.
        if (k > saved) setLvl(GlobalValues::CurLevelSelected);
    } else {
        // May be one past the last level: with 10 levels and 9 saved it passes 10, which setLvl
        // wraps to 0 when it writes.
        setLvl(saved + 1);
    }
    LoadNext();
}

bool TransitionEffect::checkPackageAppIsPresent(const std::string& package) {
    return AppLinks::isInstalled(package, "Exception catch : ");
}

bool TransitionEffect::resultShown() const {
    // The game-over panel counts as a result too; an unset panel counts as not shown.
    return result_.shown() || (clock_.GameOverPnl && clock_.GameOverPnl->activeInHierarchy());
}

// The strings are the names scene data uses, so changing one breaks the scenes that use it, while
// a C++ member can be renamed freely. The three-argument form reaches through a part to its field,
// which lets scene data set it as if it belonged to this component.
void TransitionEffect::describe(engine::TypeBuilder<TransitionEffect>& t) {
    using T = TransitionEffect;
    t.field("loadedScene", &T::loadedScene);
    t.field("IconIndex", &T::IconIndex);
    t.field("Curtain", &T::curtain_, &LoadingCurtain::Curtain);
    t.field("LoadingBar", &T::curtain_, &LoadingCurtain::LoadingBar);
    t.field("SkipBtn", &T::skip_, &SkipCycle::SkipBtn);
    t.field("SkinBt_InOut", &T::skip_, &SkipCycle::SkinBt_InOut);
    t.field("ResultPnl", &T::result_, &ResultSequence::ResultPnl);
    t.field("Banner", &T::result_, &ResultSequence::Banner);
    t.field("emojiImages", &T::result_, &ResultSequence::emojiImages);
    t.field("emoji", &T::result_, &ResultSequence::emoji);
    t.field("emojiPos", &T::result_, &ResultSequence::emojiPos);
    t.field("appreciationText", &T::result_, &ResultSequence::appreciationText);
    t.field("greetingText", &T::result_, &ResultSequence::greetingText);
    t.field("Stars", &T::result_, &ResultSequence::Stars);
    t.field("GrayStar", &T::result_, &ResultSequence::GrayStar);
    t.field("GoldStar", &T::result_, &ResultSequence::GoldStar);
    t.field("CompletionPnl", &T::result_, &ResultSequence::CompletionPnl);
    t.field("LevelPos", &T::result_, &ResultSequence::LevelPos);
    t.field("LevelObj", &T::result_, &ResultSequence::LevelObj);
    t.field("ResultCard", &T::result_, &ResultSequence::ResultCard);
    t.field("HomeBtn", &T::result_, &ResultSequence::HomeBtn);
    t.field("NextBtn", &T::result_, &ResultSequence::NextBtn);
    t.field("RewardBtn", &T::result_, &ResultSequence::RewardBtn);
    t.field("EmojiCanvas", &T::result_, &ResultSequence::EmojiCanvas);
    t.field("PlayOnBtn", &T::result_, &ResultSequence::PlayOnBtn);
    t.field("PlayOnLabel", &T::result_, &ResultSequence::PlayOnLabel);
    t.field("PlayOnIcon", &T::result_, &ResultSequence::PlayOnIcon);
    t.field("IsTimerActive", &T::clock_, &LevelClock::IsTimerActive);
    t.field("Timetxt", &T::clock_, &LevelClock::Timetxt);
    t.field("TimeCount", &T::clock_, &LevelClock::TimeCount);
    t.field("RewardTime", &T::clock_, &LevelClock::RewardTime);
    t.field("isGameOver", &T::clock_, &LevelClock::isGameOver);
    t.field("GameOverPnl", &T::clock_, &LevelClock::GameOverPnl);
    t.field("RateUSPnl", &T::rating_, &RatingPrompt::RateUSPnl);
    t.field("rateStars", &T::rating_, &RatingPrompt::rateStars);
    // Scene bindings call these by name; Reward and ExtraTimeReward are left off the list and are
    // reached through the offer callbacks.
    t.op("EffectType", &T::EffectType);
    t.op("GoHome", &T::GoHome);
    t.op("LoadNext", &T::LoadNext);
    t.op("PlayOn", &T::PlayOn);
    t.op("setLvl", &T::setLvl);
    t.op("GetTimeLater", &T::GetTimeLater);
    t.op("ExtraTimeByWatchAd", &T::ExtraTimeByWatchAd);
    t.op("SkipLevelByWatchAd", &T::SkipLevelByWatchAd);
    t.op("RateUS", &T::RateUS);
    t.op("RateLater", &T::RateLater);
}

ENGINE_REGISTER_COMPONENT(TransitionEffect)
