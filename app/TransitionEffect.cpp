#include "app/TransitionEffect.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/AppLinks.h"
#include "app/Analytics.h"
#include "app/GlobalValues.h"
#include "app/IndexWrap.h"
#include "app/ModalPanel.h"
#include "app/RewardedOffer.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/Toast.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/resources/Resources.h"
#include "platform/services/AdsService.h"
#include "platform/services/AppInfo.h"
#include "platform/services/ReviewService.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"

using engine::Ease;
using engine::Node;
using engine::Tween;
using engine::Vec3;

namespace {

// A damaged or hand-edited save can hold any number: level numbers are wrapped into 0..N-1 where
// they are read, so they never index past the catalogue.
int wrapLevel(int level) { return wrapIndex(level, GlobalValues::PlimsyPuzzleModels); }

bool levelCompleted(int level) { return engine::Prefs::getInt(SaveKeys::LevelCount(level), 0) == 1; }

void click() {
    SoundsManager::play(Sound::Click);
}

void panelSound() {
    SoundsManager::play(Sound::Panel);
}

engine::Image* imageOf(Node* node) { return node ? node->get<engine::Image>() : nullptr; }

// Whole seconds from 10 to 19 between the skip button's moves.
float skipCycleDelay() { return float(engine::Random::range(10, 20)); }

void setScale(Node* node, float s) {
    if (node) node->setLocalScale({s, s, s});
}

void setActive(Node* node, bool active) {
    if (node) node->setActive(active);
}

}  // namespace

// --- registration

void TransitionEffect::awake() {
    instance = this;
    IsGameStart = false;
    CurPnl = RateUSPnl;
    // The curtain is the first thing every play scene shows, before its own pictures are ready: its
    // picture stays in memory rather than being decoded again on that frame.
    if (auto* curtain = Panel ? Panel->child(0) : nullptr)
        if (auto* image = curtain->get<engine::Image>(); image && image->sprite) image->sprite->keepDecoded = true;
}

void TransitionEffect::onDestroy() {
    if (instance == this) instance = nullptr;
}

// --- start of a play scene and the result

void TransitionEffect::EffectType(const std::string& Case) {
    if (Case == "OnStart") {
        isValueReset = false;
        InOut_Index = 0;
        if (SkipBtn && SkinBt_InOut.size() == 2 && SkinBt_InOut[1]) SkipBtn->setPosition(SkinBt_InOut[1]->position());
        setActive(SkipBtn.get(), true);
        LoadingAnim(engine::Random::range(0.6f, 1.0f));
        invoke("SkipBtn_InOUt", skipCycleDelay(), [this] { SkipBtn_InOUt(); });
        Analytics::design(":GameSceneLoaded:" + engine::scenes().activeName());
        invoke("ChkRate", 1, [this] { ChkRate(); });
    } else if (Case == "OnComplete") {
        SetProperties();
        GlobalValues::ShowRatePnl += 1;
        engine::Text* banner = LevelObj && LevelObj->child(0) ? LevelObj->child(0)->get<engine::Text>() : nullptr;
        engine::Image* picture = imageOf(emoji.get());
        if (isGameOver) {
            if (banner) banner->text = "Level Failed";
            if (greetingText) greetingText->text = "Almost There";
            if (picture) picture->sprite = emojiImages.size() > 5 ? emojiImages[5] : nullptr;
        } else {
            if (banner) banner->text = "Level Complete";
            // A missing picture leaves the image empty; the sequence goes on.
            if (picture) picture->sprite = engine::Resources::sprite("Level Images/" + std::to_string(IconIndex));
            if (greetingText && !appreciationText.empty())
                greetingText->text = appreciationText[engine::Random::range(0, int(appreciationText.size()))];
        }
        // Without a picture the image would be a bare white square: it shows nothing instead.
        if (picture) picture->color = picture->sprite ? engine::Color::white() : engine::Color::clear();
        setActive(SkipBtn.get(), false);
        if (Panel) setActive(Panel->child(1), true);
        Tween::value(0, 0.5f, 1, [this](float a) { _FadeEffect(a); })
            .ease(Ease::Linear)
            .onComplete([this] { _LevelScaleAnim(); })
            .owner(this);
        setActive(NextBtn.get(), false);
    }
}

void TransitionEffect::LoadingAnim(float time) {
    if (LoadingBar) LoadingBar->fillAmount = 0;
    if (Panel) setActive(Panel->child(0), true);
    Tween::value(0, 1, time, [this](float amount) { LoadingEffect(amount); })
        .ease(Ease::Linear)
        .onComplete([this] { AfterLoading(); })
        .owner(this);
}

void TransitionEffect::LoadingEffect(float amount) {
    if (LoadingBar) LoadingBar->fillAmount = amount;
}

void TransitionEffect::AfterLoading() {
    if (Panel) setActive(Panel->child(0), false);
}

void TransitionEffect::SkipBtn_InOUt() {
    if (!SkipBtn || SkinBt_InOut.size() != 2) return;
    if (isValueReset) {
        if (SkinBt_InOut[1]) SkipBtn->setPosition(SkinBt_InOut[1]->position());
        return;
    }
    if (Node* anchor = SkinBt_InOut[InOut_Index].get())
        Tween::move(SkipBtn.get(), anchor->position(), 0.8f).ease(Ease::Spring);
    InOut_Index = 1 - InOut_Index;
    invoke("SkipBtn_InOUt", skipCycleDelay(), [this] { SkipBtn_InOUt(); });
}

void TransitionEffect::SetProperties() {
    setScale(NextBtn.get(), 0);
    setScale(HomeBtn.get(), 0);
    setScale(RewardBtn.get(), 0);
    setScale(LevelObj.get(), 0);
    setScale(ResultCard.get(), 0);
    if (LevelObj) LevelObj->setLocalPosition({0, 0, 0});
    if (emoji) Tween::cancelAll(emoji.get());
    if (EmojiCanvas) EmojiCanvas->alpha = 0;
    if (Stars)
        for (auto& star : Stars->children()) {
            if (auto* image = star->get<engine::Image>()) image->sprite = GoldStar;
            setScale(star.get(), 0);
        }
}

void TransitionEffect::_FadeEffect(float Alpha) {
    if (auto* dimmer = imageOf(CompletionPnl.get())) dimmer->color = {0, 0, 0, Alpha};
}

void TransitionEffect::_LevelScaleAnim() {
    if (Node* banner = LevelObj.get()) {
        Tween::scale(banner, Vec3::one() * 1.1f, 1).delay(0.25f).ease(Ease::OutElastic);
        if (LevelPos) Tween::move(banner, LevelPos->position(), 0.5f).delay(0.5f).ease(Ease::InOutCubic);
        // Starting later, this one takes over from the first: the banner pops toward 1.1 and settles at 1.
        Tween::scale(banner, Vec3::one(), 1).delay(0.5f).ease(Ease::OutElastic);
    }
    if (ResultCard) Tween::scale(ResultCard.get(), Vec3::one(), 0.6f).delay(0.25f).ease(Ease::OutBack);
    invoke("starAnim", 0.75f, [this] { starAnim(); });
    invoke("_ButtonAnim", 1, [this] { _ButtonAnim(); });
}

void TransitionEffect::starAnim() {
    if (Stars) {
        int i = 0;
        for (auto& child : Stars->children()) {
            Node* star = child.get();
            if (isGameOver)
                if (auto* image = star->get<engine::Image>()) image->sprite = GrayStar;
            Tween::scale(star, Vec3::one(), 0.25f)
                .delay(0.5f + 0.5f * float(i))
                .ease(Ease::OutElastic)
                .onStart([this] { StarSound(); })
                .owner(this);
            ++i;
        }
    }
    emojiAnimationandAppreciationText();
}

void TransitionEffect::StarSound() {
    SoundsManager::play(Sound::Star);
}

void TransitionEffect::emojiAnimationandAppreciationText() {
    if (emoji && emojiPos) emoji->setPosition(emojiPos->position());
    Tween::value(0, 1, 1, [this](float a) { EmojiCanvasAlpha(a); }).ease(Ease::Linear).owner(this);
}

void TransitionEffect::EmojiCanvasAlpha(float Alpha) {
    if (EmojiCanvas) EmojiCanvas->alpha = Alpha;
}

void TransitionEffect::_ButtonAnim() {
    if (HomeBtn) Tween::scale(HomeBtn.get(), Vec3::one(), 1).delay(0.5f).ease(Ease::OutElastic);
    // The next button is inactive by now, so this shows nothing.
    if (NextBtn) Tween::scale(NextBtn.get(), Vec3::one(), 1).delay(0.75f).ease(Ease::OutElastic);
}

// --- modal panels

void TransitionEffect::openPanel(Node* panel) {
    panelSound();
    CurPnl = panel;
    ModalPanel::open(panel, 1);
}

void TransitionEffect::closepanel(Node* panel) {
    panelSound();
    ModalPanel::close(panel, 0.5f);
}

bool TransitionEffect::closeShownPanel() {
    if (!ModalPanel::showing(CurPnl.get())) return false;
    // Not a choice of "later": the prompt is put away, nothing is counted or opened.
    closepanel(CurPnl.get());
    return true;
}

// --- leaving a play scene

void TransitionEffect::GoHome() {
    click();
    if (CurPnl && CurPnl->activeInHierarchy()) closepanel(CurPnl.get());
    engine::scenes().load("Home");
    ResetValue();
}

void TransitionEffect::LoadNext() {
    click();
    Analytics::design(":GameScene: Plimsy");
    engine::scenes().load("Plimsy");
    ResetValue();
}

void TransitionEffect::ResetValue() {
    isValueReset = true;
    isGameOver = false;
    IsTimerActive = false;
    isTimerHeld = false;
    if (Panel) {
        setActive(Panel->child(0), false);
        setActive(Panel->child(1), false);
    }
    for (Node* n : {LevelObj.get(), ResultCard.get(), HomeBtn.get(), NextBtn.get(), RewardBtn.get()})
        if (n) Tween::cancelAll(n);
    if (Stars)
        for (auto& star : Stars->children()) Tween::cancelAll(star.get());
    cancelInvoke("SkipBtn_InOUt");
    if (SkipBtn) {
        Tween::cancelAll(SkipBtn.get());
        SkipBtn->setActive(false);
        if (SkinBt_InOut.size() == 2 && SkinBt_InOut[1]) SkipBtn->setPosition(SkinBt_InOut[1]->position());
    }
    invoke("SetProperties", 1, [this] { SetProperties(); });
}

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
    if (!IsGameStart || !IsTimerActive || isGameOver || isTimerHeld) return;
    TimeCount -= engine::gameTime().deltaTime;
    const int minutes = int(std::floor(TimeCount / 60));
    const int seconds = int(std::floor(TimeCount - 60 * float(minutes)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    if (Timetxt) Timetxt->text = text;
    if (TimeCount <= 0 && IsGameStart) {
        IsGameStart = false;
        isGameOver = true;
        if (Timetxt) Timetxt->text = "00.00";
        openPanel(GameOverPnl.get());
        SoundsManager::play(Sound::Failed);
    }
}

void TransitionEffect::GetTimeLater() {
    click();
    closepanel(GameOverPnl.get());
    EffectType("OnComplete");
}

// --- rewarded offers

void TransitionEffect::ExtraTimeByWatchAd() {
    click();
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
    TimeCount = float(RewardTime);
    closepanel(GameOverPnl.get());
    IsGameStart = true;
    isGameOver = false;
}

void TransitionEffect::Reward(bool isDone) {
    if (!isDone) return;
    const int n = GlobalValues::PlimsyPuzzleModels;
    const int saved = wrapLevel(engine::Prefs::getInt(SaveKeys::PlimsyLevel, 0));
    if (GlobalValues::isLevelSelected) {
        const int k = wrapLevel(GlobalValues::CurLevelSelected);
        GlobalValues::CurLevelSelected = wrapIndex(k + 1, n);
        if (k > saved) setLvl(GlobalValues::CurLevelSelected);
    } else {
        setLvl(saved + 1);
    }
    LoadNext();
}

// --- rating prompt

void TransitionEffect::ChkRate() {
    if (engine::Prefs::getInt(SaveKeys::IsRated, 0) == 1) return;
    if (GlobalValues::ShowRatePnl != 2) return;
    GlobalValues::ShowRatePnl = 3;
    IsGameStart = false;
    openPanel(RateUSPnl.get());
    invoke("RateStarAnim", 1.5f, [this] { RateStarAnim(); });
}

void TransitionEffect::RateStarAnim() {
    if (!rateStars) return;
    int i = 0;
    for (auto& child : rateStars->children()) {
        engine::Weak<Node> star(child.get());
        Tween::scale(child.get(), Vec3::one() * 1.1f, 0.3f)
            .delay(0.1f * float(i))
            .ease(Ease::Spring)
            .onComplete([this, star] { ScaleDown(star.get()); })
            .owner(this);
        ++i;
    }
}

void TransitionEffect::ScaleDown(Node* star) {
    if (!star) return;
    if (auto* image = star->get<engine::Image>()) image->sprite = GoldStar;
    Tween::scale(star, Vec3::one(), 0.5f).delay(0.1f).ease(Ease::Spring);
}

void TransitionEffect::RateUS() {
    InAppReview();
    click();
    closepanel(RateUSPnl.get());
    engine::Prefs::setInt(SaveKeys::IsRated, 1);
    IsGameStart = IsTimerActive;
}

void TransitionEffect::InAppReview() {
    auto* review = engine::Engine::get().find<engine::ReviewService>();
    if (!review) {
        AppLinks::open(getRate());
        return;
    }
    // Each step answers in a later frame.
    engine::Weak<TransitionEffect> self(this);
    review->requestReviewFlow([self, review](engine::ReviewError requested, engine::ReviewHandle flow) {
        if (!self) return;
        if (requested != engine::ReviewError::None) {
            AppLinks::open(self->getRate());
            return;
        }
        review->launchReviewFlow(flow, [self](engine::ReviewError launched) {
            if (self && launched != engine::ReviewError::None) AppLinks::open(self->getRate());
        });
    });
}

std::string TransitionEffect::getRate() { return AppLinks::storeLink("Exception catch : "); }

bool TransitionEffect::checkPackageAppIsPresent(const std::string& package) {
    return AppLinks::isInstalled(package, "Exception catch : ");
}

void TransitionEffect::RateLater() {
    click();
    closepanel(RateUSPnl.get());
    // Counted up by three at each "later": a saved value near the top of the range cannot overflow.
    const int rated = engine::Prefs::getInt(SaveKeys::IsRated, 0, 0, std::numeric_limits<int>::max() - 3);
    if (rated % 9 == 0) {
        const auto* app = engine::Engine::get().find<engine::AppInfo>();
        const engine::AppSettings fallback;
        const std::string product = app ? app->productName() : fallback.productName;
        const std::string address = app ? app->feedbackAddress() : fallback.feedbackAddress;
        // The subject and body are percent-encoded, so a product name with "&" or "#" cannot break the link.
        const std::string subject = " " + product + " User Feedback For Google Play Store";
        const std::string body =
            "Share Your Feedback or Idea's To Improve Your Experience or Find a Different Game That You Might Enjoy More.";
        AppLinks::open("mailto:" + address + "?subject=" + engine::UrlOpener::encodeQueryComponent(subject) +
                 "&body=" + engine::UrlOpener::encodeQueryComponent(body));
    }
    engine::Prefs::setInt(SaveKeys::IsRated, rated + 3);
    IsGameStart = IsTimerActive;
}


void TransitionEffect::describe(engine::TypeBuilder<TransitionEffect>& t) {
    t.field("Panel", &TransitionEffect::Panel);
    t.field("LoadingBar", &TransitionEffect::LoadingBar);
    t.field("loadedScene", &TransitionEffect::loadedScene);
    t.field("emojiImages", &TransitionEffect::emojiImages);
    t.field("emoji", &TransitionEffect::emoji);
    t.field("emojiPos", &TransitionEffect::emojiPos);
    t.field("appreciationText", &TransitionEffect::appreciationText);
    t.field("greetingText", &TransitionEffect::greetingText);
    t.field("SkipBtn", &TransitionEffect::SkipBtn);
    t.field("SkinBt_InOut", &TransitionEffect::SkinBt_InOut);
    t.field("IsTimerActive", &TransitionEffect::IsTimerActive);
    t.field("Timetxt", &TransitionEffect::Timetxt);
    t.field("TimeCount", &TransitionEffect::TimeCount);
    t.field("RewardTime", &TransitionEffect::RewardTime);
    t.field("isGameOver", &TransitionEffect::isGameOver);
    t.field("GameOverPnl", &TransitionEffect::GameOverPnl);
    t.field("IconIndex", &TransitionEffect::IconIndex);
    t.field("Stars", &TransitionEffect::Stars);
    t.field("GrayStar", &TransitionEffect::GrayStar);
    t.field("CompletionPnl", &TransitionEffect::CompletionPnl);
    t.field("LevelPos", &TransitionEffect::LevelPos);
    t.field("LevelObj", &TransitionEffect::LevelObj);
    t.field("ResultCard", &TransitionEffect::ResultCard);
    t.field("HomeBtn", &TransitionEffect::HomeBtn);
    t.field("NextBtn", &TransitionEffect::NextBtn);
    t.field("RewardBtn", &TransitionEffect::RewardBtn);
    t.field("EmojiCanvas", &TransitionEffect::EmojiCanvas);
    t.field("RateUSPnl", &TransitionEffect::RateUSPnl);
    t.field("rateStars", &TransitionEffect::rateStars);
    t.field("GoldStar", &TransitionEffect::GoldStar);
    t.op("EffectType", &TransitionEffect::EffectType);
    t.op("GoHome", &TransitionEffect::GoHome);
    t.op("LoadNext", &TransitionEffect::LoadNext);
    t.op("setLvl", &TransitionEffect::setLvl);
    t.op("GetTimeLater", &TransitionEffect::GetTimeLater);
    t.op("ExtraTimeByWatchAd", &TransitionEffect::ExtraTimeByWatchAd);
    t.op("SkipLevelByWatchAd", &TransitionEffect::SkipLevelByWatchAd);
    t.op("RateUS", &TransitionEffect::RateUS);
    t.op("RateLater", &TransitionEffect::RateLater);
}

ENGINE_REGISTER_COMPONENT(TransitionEffect)
