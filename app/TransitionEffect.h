#pragma once
// The face every play scene sees for what happens around play, on the transition canvas that
// ProcessObjects::ensure() makes once per process and keeps across scene loads; play scenes reach
// it through `instance`. Its jobs are parts of their own: the loading curtain (LoadingCurtain), the
// skip offer (SkipCycle), the staged result (ResultSequence), the level clock (LevelClock, driven
// through LevelTimer) and the rating prompt (RatingPrompt). It keeps the modal panels with their
// dimmer fade, the ways out of a play scene, and the rewarded offers.
#include <functional>
#include <string>

#include "app/LevelClock.h"
#include "app/LoadingCurtain.h"
#include "app/RatingPrompt.h"
#include "app/ResultSequence.h"
#include "app/SkipCycle.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"

class TransitionEffect : public engine::Component {
    ENGINE_COMPONENT(TransitionEffect)
public:
    static inline TransitionEffect* instance = nullptr;
    // Play is running: input and the timer are live.
    static inline bool IsGameStart = false;

    int loadedScene = 3;

    // --- scene transitions and the result
    // A level's result (or the game-over panel) is on screen.
    bool resultShown() const;
    void EffectType(const std::string& Case);  // "OnStart" or "OnComplete"
    // The result of the round as it stands (lost when the clock ran out), or as the scene says.
    void showResult() { EffectType("OnComplete"); }
    void showResult(bool lost);
    // The level whose finished picture the next result shows.
    void setLevelIcon(int modelId) { IconIndex = modelId; }
    // A mini-game's end: the staged result with the game's own picture, its score and best, and the
    // way to play on. A loss (the clock ran out) goes through showResult instead.
    void showMiniGameResult(const MiniGameResult& result);
    // A mini-game's celebrated end, run on the game's controller so that it ends with the scene: after
    // `seconds` the result shows with `area` pictured as it is then, and `playOn` beside Home.
    engine::Routine showMiniGameResultAfter(float seconds, engine::Weak<engine::Node> area, MiniGameResult::PlayOn playOn);
    // The result's "Play again" / "Next": the mini-game's scene loads afresh, playing the round or
    // level its saved progress names.
    void PlayOn();
    void hideCurtain() { curtain_.hide(); }
    // The skip offer's button, shown or hidden (a tidy level's tutorial, a mini-game's own panel).
    void showSkip(bool shown) { skip_.show(shown); }
    // `onBack` is what the back key does while it is the topmost panel (its own close or "no").
    void openPanel(engine::Node* panel, std::function<void()> onBack);
    void closepanel(engine::Node* panel);
    void GoHome();
    void LoadNext();
    void setLvl(int level);

    // --- timer, rewarded offers, rating prompt
    LevelClock& timer() { return clock_; }
    const LevelClock& timer() const { return clock_; }
    void GetTimeLater();
    void ExtraTimeByWatchAd();
    void SkipLevelByWatchAd();
    void ExtraTimeReward(bool isDone);
    void Reward(bool isDone);
    void RateUS() { rating_.rate(*this); }
    void RateLater() { rating_.later(*this); }
    bool checkPackageAppIsPresent(const std::string& package);
    std::string getRate() { return RatingPrompt::storeLink(); }

    // The parts, read by tests and benchmarks.
    const LoadingCurtain& curtain() const { return curtain_; }
    const SkipCycle& skip() const { return skip_; }
    const ResultSequence& result() const { return result_; }
    const RatingPrompt& rating() const { return rating_; }

    void awake() override;
    void update() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<TransitionEffect>& t);

private:
    void ResetValue();

    int IconIndex = 0;
    LoadingCurtain curtain_;
    SkipCycle skip_;
    ResultSequence result_;
    LevelClock clock_;
    RatingPrompt rating_;
    engine::Weak<engine::Node> CurPnl;
};
