/*
 * Stages a result as a chain of tweens and delayed steps. prepare() shrinks and fades the pieces,
 * and callers run it first, as play() does not. play() fills them and darkens the screen for 1 s,
 * then popBanner() starts the banner and card and schedules popStars() 0.75 s and popButtons() 1 s
 * later. For a mini-game, showMiniGame() must follow play(), whose fill would overwrite it, and
 * come before the stars pop, because earned_ is read only then.
 */
#include "app/ResultSequence.h"

#include "app/SoundsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using engine::Ease;
using engine::Node;
using engine::Tween;
using engine::Vec3;

namespace {

engine::Image* imageOf(Node* node) { return node ? node->get<engine::Image>() : nullptr; }

void setScale(Node* node, float s) {
    if (node) node->setLocalScale({s, s, s});
}

// 3536 -> "3,536"
std::string grouped(int n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Runs from right to left, so a comma put in does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ",");
    return n < 0 ? "-" + digits : digits;
}

}  // namespace

void ResultSequence::prepare() {
    setScale(NextBtn.get(), 0);
    setScale(HomeBtn.get(), 0);
    setScale(RewardBtn.get(), 0);
    setScale(PlayOnBtn.get(), 0);
    setScale(LevelObj.get(), 0);
    setScale(ResultCard.get(), 0);
    // popBanner() moves the banner to LevelPos, so the next result has to start it from its origin
    // again.
    if (LevelObj) LevelObj->setLocalPosition({0, 0, 0});
    if (emoji) Tween::cancelAll(emoji.get());
    if (EmojiCanvas) EmojiCanvas->alpha = 0;
    if (Stars)
        for (auto& star : Stars->children()) {
            // popStars() may have turned this star grey for the last result.
            if (auto* image = star->get<engine::Image>()) image->sprite = GoldStar;
            setScale(star.get(), 0);
        }
}

void ResultSequence::fill(bool lost, int icon) {
    earned_ = lost || !Stars ? 0 : int(Stars->childCount());
    engine::Image* picture = imageOf(emoji.get());
    // Undoes what showMiniGame() sets for its own picture.
    if (picture) picture->preserveAspect = false;
    if (lost) {
        if (Banner) Banner->text = "Level Failed";
        if (greetingText) greetingText->text = "Almost There";
        // A short list of faces leaves the picture empty rather than reading past its end.
        if (picture) picture->sprite = emojiImages.size() > 5 ? emojiImages[5] : nullptr;
    } else {
        if (Banner) Banner->text = "Level Complete";
        // A missing picture leaves the image empty; the sequence goes on.
        if (picture) picture->sprite = engine::Resources::sprite("Level Images/" + std::to_string(icon));
        if (greetingText && !appreciationText.empty())
            greetingText->text = appreciationText[engine::Random::range(0, int(appreciationText.size()))];
    }
    // Without a picture the image would be a bare white square: it shows nothing instead.
    if (picture) picture->color = picture->sprite ? engine::Color::white() : engine::Color::clear();
}

void ResultSequence::play(bool lost, int icon, engine::Component& owner) {
    fill(lost, icon);
    if (ResultPnl) ResultPnl->setActive(true);
    Tween::value(0, 0.5f, 1, [this](float a) {
        if (auto* dimmer = imageOf(CompletionPnl.get())) dimmer->color = {0, 0, 0, a};
    })
        .ease(Ease::Linear)
        .onComplete([this, &owner] { popBanner(owner); })
        .owner(&owner);
    if (NextBtn) NextBtn->setActive(false);
}

void ResultSequence::popBanner(engine::Component& owner) {
    if (Node* banner = LevelObj.get()) {
        Tween::scale(banner, Vec3::one() * 1.1f, 1).delay(0.25f).ease(Ease::OutElastic);
        if (LevelPos) Tween::move(banner, LevelPos->position(), 0.5f).delay(0.5f).ease(Ease::InOutCubic);
        // Starting later, this one takes over from the first: the banner pops toward 1.1 and settles at 1.
        Tween::scale(banner, Vec3::one(), 1).delay(0.5f).ease(Ease::OutElastic);
    }
    if (ResultCard) Tween::scale(ResultCard.get(), Vec3::one(), 0.6f).delay(0.25f).ease(Ease::OutBack);
    owner.invoke("starAnim", 0.75f, [this, &owner] { popStars(owner); });
    owner.invoke("_ButtonAnim", 1, [this] { popButtons(); });
}

void ResultSequence::popStars(engine::Component& owner) {
    if (Stars) {
        int i = 0;
        for (auto& child : Stars->children()) {
            Node* star = child.get();
            // With earned_ at 2 the star at index 2 turns grey, while prepare() still has it at
            // scale 0 and the change cannot be seen.
            if (i >= earned_)
                if (auto* image = star->get<engine::Image>()) image->sprite = GrayStar;
            // Star i starts 0.5 + 0.5 * i s after this step: counted from play(), the first at
            // 2.25 s and the third at 3.25 s. The sound hangs on the tween's start, so it keeps
            // the same pace.
            Tween::scale(star, Vec3::one(), 0.25f)
                .delay(0.5f + 0.5f * float(i))
                .ease(Ease::OutElastic)
                .onStart([] { SoundsManager::play(Sound::Star); })
                .owner(&owner);
            ++i;
        }
    }
    // The picture and the greeting fade in together.
    if (emoji && emojiPos) emoji->setPosition(emojiPos->position());
    Tween::value(0, 1, 1, [this](float a) {
        if (EmojiCanvas) EmojiCanvas->alpha = a;
    })
        .ease(Ease::Linear)
        .owner(&owner);
}

void ResultSequence::popButtons() {
    // This step runs 2 s after play(), so Home starts to grow at 2.5 s and the play-on button at
    // 2.75 s.
    if (HomeBtn) Tween::scale(HomeBtn.get(), Vec3::one(), 1).delay(0.5f).ease(Ease::OutElastic);
    // The next button is inactive by now, so this shows nothing.
    if (NextBtn) Tween::scale(NextBtn.get(), Vec3::one(), 1).delay(0.75f).ease(Ease::OutElastic);
    // offerPlayOn() decides whether this button is active and must have done so by now: one turned
    // on later would stay at scale 0.
    if (PlayOnBtn && PlayOnBtn->activeSelf())
        Tween::scale(PlayOnBtn.get(), Vec3::one(), 1).delay(0.75f).ease(Ease::OutElastic);
}

void ResultSequence::offerPlayOn(bool offered, MiniGameResult::PlayOn kind) {
    if (PlayOnBtn) PlayOnBtn->setActive(offered);
    // Home sits at x 0 when alone and moves 250 to the left to make room; its y is kept.
    if (HomeBtn) HomeBtn->setAnchoredPosition({offered ? -250.0f : 0.0f, HomeBtn->anchoredPosition().y});
    if (!offered) return;
    const bool next = kind == MiniGameResult::PlayOn::Next;
    if (PlayOnLabel) PlayOnLabel->text = next ? "Next" : "Play again";
    if (PlayOnIcon) PlayOnIcon->sprite = engine::Resources::sprite(next ? "Icons/next" : "Icons/replay");
}

void ResultSequence::showMiniGame(const MiniGameResult& result) {
    offerPlayOn(true, result.playOn);
    if (engine::Image* picture = imageOf(emoji.get())) {
        picture->sprite = result.picture;
        picture->preserveAspect = true;  // a jar or a board comes in its own shape
        picture->color = result.picture ? engine::Color::white() : engine::Color::clear();
    }
    // A game without a score keeps the banner, greeting and star count that fill() set.
    if (!result.scored) return;
    earned_ = result.stars;
    if (Banner) Banner->text = result.newBest ? "New best!" : "Round Over";
    if (greetingText)
        greetingText->text = result.newBest ? "Score " + grouped(result.score)
                                            : "Score " + grouped(result.score) + "    Best " + grouped(result.best);
}

void ResultSequence::hide() {
    if (ResultPnl) ResultPnl->setActive(false);
    // popBanner() and popButtons() start their tweens without an owner, so these are stopped node
    // by node.
    for (Node* n : {LevelObj.get(), ResultCard.get(), HomeBtn.get(), NextBtn.get(), RewardBtn.get(), PlayOnBtn.get()})
        if (n) Tween::cancelAll(n);
    if (Stars)
        for (auto& star : Stars->children()) Tween::cancelAll(star.get());
}

bool ResultSequence::shown() const { return ResultPnl && ResultPnl->activeInHierarchy(); }
