#pragma once
// The one controller every play scene shares for what happens around play: the loading curtain,
// the skip button cycle, modal panels with their dimmer fade, the staged level result, the ways out
// of a play scene, the level timer, the rewarded offers and the rating prompt.
// It sits on the transition canvas, which ProcessObjects::ensure() makes once per process and keeps
// across scene loads; play scenes reach it through `instance`.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/resources/SpriteField.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class TransitionEffect : public engine::Component {
    ENGINE_COMPONENT(TransitionEffect)
public:
    static inline TransitionEffect* instance = nullptr;
    // Play is running: input and the timer are live.
    static inline bool IsGameStart = false;

    engine::Weak<engine::Node> Panel;  // child 0 the loading curtain, child 1 the result panel
    engine::Weak<engine::Image> LoadingBar;
    int loadedScene = 3;
    std::vector<engine::Sprite> emojiImages;  // faces; [5] for a loss
    engine::Weak<engine::Node> emoji;
    engine::Weak<engine::Node> emojiPos;
    std::vector<std::string> appreciationText;
    engine::Weak<engine::Text> greetingText;
    engine::Weak<engine::Node> SkipBtn;
    std::vector<engine::Weak<engine::Node>> SkinBt_InOut;  // [0] shown, [1] parked
    bool IsTimerActive = false;
    engine::Weak<engine::Text> Timetxt;
    float TimeCount = 0;
    int RewardTime = 0;
    bool isTimerHeld = false;  // LevelTimer::hold(): the countdown waits (a tutorial, a pause)
    bool isGameOver = false;
    engine::Weak<engine::Node> GameOverPnl;
    int IconIndex = 0;
    engine::Weak<engine::Node> Stars;
    engine::Sprite GrayStar;
    engine::Weak<engine::Node> CompletionPnl;
    engine::Weak<engine::Node> LevelPos;
    engine::Weak<engine::Node> LevelObj;
    // The card the result lies on: it pops in with the banner, so it never shows empty.
    engine::Weak<engine::Node> ResultCard;
    engine::Weak<engine::Node> HomeBtn;
    engine::Weak<engine::Node> NextBtn;
    engine::Weak<engine::Node> RewardBtn;
    engine::Weak<engine::CanvasGroup> EmojiCanvas;
    engine::Weak<engine::Node> RateUSPnl;
    engine::Weak<engine::Node> rateStars;
    engine::Sprite GoldStar;

    // --- scene transitions and the result
    void EffectType(const std::string& Case);  // "OnStart" or "OnComplete"
    void openPanel(engine::Node* panel);
    void closepanel(engine::Node* panel);
    void GoHome();
    void LoadNext();
    // The back key: this canvas's panels lie above every scene's, so one of them that shows (the
    // rating panel opened over the home menu) is closed first. True when it closed one.
    bool closeShownPanel();
    void setLvl(int level);

    // --- timer, rewarded offers, rating prompt
    void GetTimeLater();
    void ExtraTimeByWatchAd();
    void SkipLevelByWatchAd();
    void ExtraTimeReward(bool isDone);
    void Reward(bool isDone);
    void ChkRate();
    void RateUS();
    void RateLater();
    bool checkPackageAppIsPresent(const std::string& package);
    std::string getRate();

    void awake() override;
    void update() override;
    void onDestroy() override;
    static void describe(engine::TypeBuilder<TransitionEffect>& t);

private:
    // Steps scheduled on itself by name.
    void LoadingAnim(float time);
    void LoadingEffect(float amount);
    void AfterLoading();
    void SkipBtn_InOUt();
    void SetProperties();
    void _FadeEffect(float Alpha);
    void _LevelScaleAnim();
    void starAnim();
    void StarSound();
    void emojiAnimationandAppreciationText();
    void EmojiCanvasAlpha(float Alpha);
    void _ButtonAnim();
    void ResetValue();
    void RateStarAnim();
    void ScaleDown(engine::Node* star);
    // Requests the store's review flow, then launches it; a failed step opens the store page instead.
    void InAppReview();

    int InOut_Index = 0;
    bool isValueReset = false;
    engine::Weak<engine::Node> CurPnl;
};
