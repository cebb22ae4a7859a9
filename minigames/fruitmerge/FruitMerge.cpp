#include "minigames/fruitmerge/FruitMerge.h"

#include <algorithm>
#include <limits>

#include "app/Analytics.h"
#include "app/BackKey.h"
#include "app/MiniGameResult.h"
#include "app/ProcessObjects.h"
#include "app/ResultPicture.h"
#include "app/RewardedOffer.h"
#include "app/SaveKeys.h"
#include "app/SoundsManager.h"
#include "app/Toast.h"
#include "app/TransitionEffect.h"
#include "minigames/fruitmerge/Fruit.h"
#include "minigames/fruitmerge/WallPlacer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Templates.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/GridLayoutGroup.h"

using engine::Ease;
using engine::Node;
using engine::Tween;
using engine::Vec3;

namespace {

constexpr float kDropGravityScale = 2;
constexpr float kMergedGravityScale = 1;
constexpr float kNextFruitDelay = 1;
constexpr float kDropSpinMin = 20, kDropSpinMax = 60;  // degrees per second, either way
constexpr float kPopInterval = 0.1f;
const engine::Color kArmedTint{0.75f, 0.75f, 0.75f, 1};

void setActive(Node* node, bool active) {
    if (node) node->setActive(active);
}

// Takes a snapshot of weak handles, so a caller may destroy children or wait between steps while
// walking the list. A child that has gone meanwhile reads as null.
std::vector<engine::Weak<Node>> childrenOf(Node* parent) {
    std::vector<engine::Weak<Node>> out;
    if (!parent) return out;
    for (const auto& child : parent->children()) out.emplace_back(child.get());
    return out;
}

}  // namespace

// --- saved best score

int FruitMerge::HighScore() const { return engine::Prefs::getInt(SaveKeys::HighScore, 0, 0, std::numeric_limits<int>::max()); }

void FruitMerge::setHighScore(int value) { engine::Prefs::setInt(SaveKeys::HighScore, value); }

// With CurTheme 1 and type 3 the path is "MergeItems/1/3".
std::string FruitMerge::fruitResource(int type) const {
    return "MergeItems/" + std::to_string(CurTheme) + "/" + std::to_string(type);
}

// --- start

void FruitMerge::awake() {
    ProcessObjects::ensure();
    // May stay null, so each later use tests it; Back then loads the home scene by itself.
    Effects = TransitionEffect::instance;
    if (Effects) Effects->EffectType("OnStart");
    else engine::Log::error("FruitMerge: no transition canvas in this process");
}

void FruitMerge::start() {
    Analytics::design(":MiniGame:FruitMerge");
    setActive(toturial.get(), true);
    // Clear of the toolbox in the bottom corner, whose cross puts an armed tool down, and of the
    // fruits a tool is aimed at: under the score bar, over the hanging fruit (still while a tool is armed).
    Toast::PlaceAt(kToastBottom);
    StartGame();
    if (destroyButton)
        if (auto* grid = destroyButton->get<engine::GridLayoutGroup>()) grid->spacing = {0, 10};
    for (auto& label : DesCountTxt)
        if (label) label->node().setActive(false);
}

void FruitMerge::StartGame() {
    gameState = GameState::Ready;
    fruitDraws_.seed(uint32_t(engine::Random::range(0, std::numeric_limits<int>::max())));
    spinDraws_.seed(fruitDraws_());
    drawNextFruit();
    CreateFruit();
    bestBefore_ = HighScore();
    if (highScoreText) highScoreText->text = std::to_string(bestBefore_);
}

void FruitMerge::drawNextFruit() {
    nextFruitType = FruitType(engine::Random::range(fruitDraws_, kFirstFruit, kLargestSpawned + 1));
    if (engine::Image* image = nextFruitImage.get()) {
        image->sprite = engine::Resources::sprite("MergeItems/Art/" + std::to_string(int(nextFruitType)));
        // From small to full size each time: a pop that starts while the last one runs still ends full.
        image->node().setLocalScale(Vec3::one() * 0.4f);
        Tween::scale(&image->node(), Vec3::one(), 0.35f).ease(Ease::OutBack);
    }
}

void FruitMerge::CreateFruit() {
    // A drop's delayed spawn that falls into the game-over sequence waits for the continue.
    if (isGameOver) return;
    // Copied before drawNextFruit overwrites it: the fruit that hangs is the one the preview was
    // showing, and the preview moves on to the one after.
    const int type = int(nextFruitType);
    drawNextFruit();
    Node* fruit = engine::Templates::instantiate(fruitResource(type), fruitsParent.get());
    if (!fruit) {
        engine::Log::error("FruitMerge: no fruit " + fruitResource(type));
        return;
    }
    if (BornPos) fruit->setPosition(BornPos->position());
    curFruit = fruit;
    currFruitScript = fruit->get<Fruit>();
    Fruit* script = currFruitScript.get();
    if (!script) {
        engine::Log::error("FruitMerge: " + fruitResource(type) + " carries no Fruit");
        engine::destroy(fruit);
        return;
    }
    // With its collider off the hanging fruit cannot touch the pile, which Fruit would take for a
    // landing. The drop in update turns it on again.
    if (script->fruitCollider) script->fruitCollider->setEnabled(false);
    script->fruitState = FruitState::Ready;
    Fruit_offSet = script->offSet;
    fruit->setLocalScale(defaultScale);
    Tween::scaleFrom(fruit, defaultScale * 0.5f, 0.25f).ease(Ease::OutBack);
}

// --- aiming and dropping

void FruitMerge::update() {
    if (BackKey::sceneBack()) {
        Back();
        return;
    }
    Fruit* fruit = aimableFruit();
    engine::EventSystem* events = engine::EventSystem::current();
    if (fruit && !(events && events->currentSelected())) {
        Node& node = fruit->node();
        if (engine::input().pointerHeld()) {
            engine::Camera* camera = engine::Camera::main();
            engine::Vec2 pointer = engine::input().pointerPosition();
            engine::Vec2 world = camera ? camera->screenToWorldPoint(pointer) : pointer;
            mousePos = {world.x, world.y, 0};
            const float low = leftWallPos + Fruit_offSet, high = rightWallPos - Fruit_offSet;
            const float x = low <= high ? std::clamp(world.x, low, high) : 0.5f * (leftWallPos + rightWallPos);
            Vec3 p = node.position();
            node.setPosition({x, p.y, p.z});
        }
        if (engine::input().pointerWentUp()) {
            if (auto* body = fruit->body()) {
                body->setGravityScale(kDropGravityScale);
                body->setAngularVelocity(dropSpin());
            }
            fruit->fruitState = FruitState::Dropping;
            if (fruit->fruitCollider) fruit->fruitCollider->setEnabled(true);
            gameState = GameState::InProgress;
            if (!isGameOver) invoke("CreateFruit", kNextFruitDelay, [this] { CreateFruit(); });
        }
    }
    placeAimGuide(aimableFruit());
}

// Round fruits dropped on the very same spot would otherwise balance on one another in a tower, which
// no real fruit does: a slight turn as it leaves the finger makes it roll off whatever it lands on.
float FruitMerge::dropSpin() {
    std::uniform_real_distribution<float> speed(kDropSpinMin, kDropSpinMax);
    const float spin = speed(spinDraws_);
    // The parity of a second draw picks the direction: a speed of 35 stays 35 on an odd number and
    // becomes -35 on an even one.
    return spinDraws_() % 2 ? spin : -spin;
}

Fruit* FruitMerge::aimableFruit() {
    // Null while a tool is in use, while a dropped fruit has yet to touch anything, and after the
    // round has ended.
    if (isPause || gameState != GameState::Ready) return nullptr;
    Fruit* fruit = currFruitScript.get();
    // currFruitScript still refers to the dropped fruit until the next one is made, so its own
    // state has to be checked as well.
    return fruit && fruit->fruitState == FruitState::Ready ? fruit : nullptr;
}

void FruitMerge::placeAimGuide(Fruit* fruit) {
    Node* guide = aimGuide.get();
    if (!guide) return;
    guide->setActive(fruit != nullptr);
    if (!fruit) return;
    Vec3 p = guide->position();
    guide->setPosition({fruit->node().position().x, p.y, p.z});
}

// --- merging and scoring

void FruitMerge::addScore(int scoreToAdd) {
    score += scoreToAdd;
    if (scoreText) {
        scoreText->text = std::to_string(score);
        Tween::punchScale(&scoreText->node(), Vec3::one() * 0.18f, 0.35f);
    }
    // The best score is saved as soon as it is passed, so leaving in the middle of a round keeps
    // it. With a best of 100, going from 95 to 105 stores 105.
    if (HighScore() < score) {
        setHighScore(score);
        if (highScoreText) highScoreText->text = std::to_string(score);
    }
}

// Called from Fruit's contact handler while both fruits still exist; that handler destroys them
// afterwards. The new fruit appears midway between them, one type higher.
void FruitMerge::CombineFruit(Vec3 currentPos, Vec3 collisionPos, FruitType currentType) {
    const int type = int(currentType) + 1;
    if (type > kLastFruit) {
        engine::Log::error("FruitMerge: no fruit after the largest one");
        return;
    }
    Node* fruit = engine::Templates::instantiate(fruitResource(type), fruitsParent.get());
    if (!fruit) {
        engine::Log::error("FruitMerge: no fruit " + fruitResource(type));
        return;
    }
    const Vec3 middle = (currentPos + collisionPos) * 0.5f;
    fruit->setPosition(middle);
    Fruit* script = fruit->get<Fruit>();
    burst(0, middle);
    burst(1, middle, script ? &script->juiceColor : nullptr);  // juice in the new fruit's colour
    // This fruit was never dropped, so it starts as landed: tools accept a tap on it at once, and
    // its first contact plays no drop sound.
    if (script) script->fruitState = FruitState::Collision;
    if (auto* body = fruit->get<engine::Rigidbody2D>()) body->setGravityScale(kMergedGravityScale);
    playCombineSound(type);
    fruit->setLocalScale(Vec3::one() * 0.1f);
    Tween::scale(fruit, defaultScale, 0.5f).ease(Ease::InOutBounce);
    if (type >= int(FruitType::Seven)) {
        // One celebration at a time: a new one replaces (or restarts) the one still showing.
        if (Node* cheers = App_Emoji.get()) {
            for (auto& cheer : cheers->children()) cheer->setActive(false);
            // Making a Seven shows child 0, and the next type up shows child 1.
            setActive(cheers->child(size_t(type - int(FruitType::Seven))), true);
        }
        plaEmojiSound();
    }
}

void FruitMerge::burstLargest(Fruit& one, Fruit& other) {
    // Gone at the end of the frame, unavailable from now on.
    engine::destroy(&one.node());
    engine::destroy(&other.node());
    addScore(burstBonus);
    for (Fruit* fruit : {&one, &other}) {
        burst(0, fruit->node().position());
        pop(fruit, fruit->node().position());
    }
    if (Node* cheers = App_Emoji.get())
        for (auto& cheer : cheers->children()) cheer->setActive(false);
    if (burstBonusText) burstBonusText->text = "+" + std::to_string(burstBonus);
    setActive(burstCheer.get(), true);
    plaEmojiSound();
}

// --- the top band and the end of a round

const Fruit* FruitMerge::soonestOverLine() const {
    const Fruit* soonest = nullptr;
    if (!fruitsParent) return soonest;
    for (const auto& child : fruitsParent->children()) {
        const Fruit* fruit = child->get<Fruit>();
        if (!fruit || !fruit->available() || fruit->isTrigger || fruit->fruitState != FruitState::Collision) continue;
        if (!soonest || fruit->overLineSince < soonest->overLineSince) soonest = fruit;
    }
    return soonest;
}

float FruitMerge::lineSecondsLeft() const {
    const Fruit* fruit = soonestOverLine();
    if (!fruit) return -1;
    return std::max(0.0f, kLineSeconds - float(engine::gameTime().time - fruit->overLineSince));
}

float FruitMerge::pileTop() const {
    float top = -std::numeric_limits<float>::infinity();
    if (!fruitsParent) return top;
    for (const auto& child : fruitsParent->children()) {
        const Fruit* fruit = child->get<Fruit>();
        if (!fruit || !fruit->available() || fruit->fruitState != FruitState::Collision) continue;
        top = std::max(top, child->position().y + fruit->offSet);
    }
    return top;
}

void FruitMerge::gameOver(Fruit* fruit) {
    // Several fruits may be under check at the same time, each with its own routine; GameOver
    // sorts out which of them ends the round.
    if (!isGameOver && fruit) startRoutine(GameOver(engine::Weak<Fruit>(fruit)));
}

engine::Routine FruitMerge::GameOver(engine::Weak<Fruit> checked) {
    const double since = checked->overLineSince;
    co_await engine::wait(kLineSeconds);
    // Another check has ended the round meanwhile: its fruits are popping already.
    if (gameState == GameState::GameOver) co_return;
    Fruit* fruit = checked.get();
    if (!fruit || !fruit->available()) co_return;
    if (fruit->isTrigger) {
        isGameOver = false;
        co_return;
    }
    // It left the band and came back: the check of its return decides, so the countdown shown holds.
    if (fruit->overLineSince != since) co_return;
    isGameOver = true;
    SoundsManager::play(Sound::Failed);
    gameState = GameState::GameOver;
    // The result pictures the jar as it was when the round ended, before its fruits pop.
    // No tool serves an ended round, and a phone's bottom inset would lift the toolbox into the jar's
    // picture: it goes until play goes on.
    setActive(toolsButton.get(), false);
    // A frame on, the line's countdown has seen the round end and is gone from the picture.
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    lastJar_ = ResultPicture::ofArea(jarArea());
    // Handles taken now: whatever goes while the fruits pop is skipped, never indexed past the end.
    auto fruits = childrenOf(fruitsParent.get());
    for (auto it = fruits.rbegin(); it != fruits.rend(); ++it) {
        Node* node = it->get();
        if (!node) continue;
        node->setActive(false);
        pop(node->get<Fruit>(), node->position());
        co_await engine::wait(kPopInterval);
    }
    // The back key ends the round, as "End" does.
    engine::Weak<FruitMerge> self(this);
    if (TransitionEffect* effects = Effects)
        effects->openPanel(watchAdPanel.get(), [self] {
            if (self) self->gameOverDeeds();
        });
}

void FruitMerge::watchAdToResume() {
    if (gameState != GameState::GameOver) return;
    // The callback may arrive after this component has gone, so it holds a weak handle and does
    // nothing in that case.
    engine::Weak<FruitMerge> self(this);
    RewardedOffer::show(
        [self] {
            if (FruitMerge* gm = self.get()) gm->rewardedEvent(true);
        },
        "Ad Not Available!", 1);
}

void FruitMerge::rewardedEvent(bool isdone) {
    if (!isdone) return;
    for (auto& child : childrenOf(fruitsParent.get()))
        if (Node* node = child.get()) node->setActive(true);
    if (topCollider) topCollider->setEnabled(false);
    setActive(ballRemover.get(), true);
    setActive(toolsButton.get(), true);
    if (TransitionEffect* effects = Effects) effects->closepanel(watchAdPanel.get());
    isGameOver = false;
    gameState = GameState::InProgress;
    Fruit* current = currFruitScript.get();
    if (!current || current->fruitState != FruitState::Ready) CreateFruit();
}

void FruitMerge::gameOverDeeds() {
    TransitionEffect* effects = Effects;
    if (!effects || roundEnded_) return;
    roundEnded_ = true;
    effects->closepanel(watchAdPanel.get());
    // A round is scored, not lost: the result celebrates a new best.
    MiniGameResult result = MiniGameResult::scoredRound(score, bestBefore_);
    result.picture = lastJar_;
    effects->showMiniGameResult(result);
}

engine::Rect FruitMerge::jarArea() const {
    // Canvas pixels: the jar from the counter's top edge (a sliver of it under the fruits), which
    // leaves out the toolbox button standing on the counter.
    constexpr float kFloor = WallPlacer::kFloorPixels - 24;
    const engine::Camera* camera = engine::Camera::main();
    float top = engine::Camera::kScreenHeight;
    if (camera && BornPos) top = std::min(top, camera->worldToScreenPoint((BornPos->position() + engine::Vec3{0, 1, 0}).xy()).y);
    return {0, kFloor, engine::Camera::kScreenWidth, top - kFloor};
}

void FruitMerge::Back() {
    if (TransitionEffect* effects = Effects) {
        effects->GoHome();  // plays the click itself
        return;
    }
    SoundsManager::play(Sound::Click);
    engine::scenes().load("Home");
}

// --- removal tools

void FruitMerge::DropDownDestoryIcons() {
    // With a tool armed the toolbox button is its cross: it puts the tool down.
    if (isDestoryer) {
        putDownTool();
        return;
    }
    SoundsManager::play(Sound::Click);
    Node* menu = destroyButton.get();
    if (!menu) return;
    const bool wasOpen = menu->activeInHierarchy();
    menu->setActive(!wasOpen);
    setActive(BG_destroyButton.get(), !wasOpen);
    if (!wasOpen) {
        // The back key closes the toolbox, as its button does.
        engine::Weak<FruitMerge> self(this);
        BackKey::opened(menu, [self] {
            if (self) self->DropDownDestoryIcons();
        });
    }
    for (size_t i = 0; i < menu->childCount(); ++i) {
        Node* button = menu->child(i);
        button->setLocalScale(Vec3{0, 0, 0});
        if (wasOpen) Tween::cancelAll(button);
        else Tween::scale(button, Vec3::one(), 0.4f).delay(float(i) * 0.1f).ease(Ease::OutExpo);
    }
}

void FruitMerge::destroyFruitButton(int Effect) {
    // The fruits are popping or the continue panel is up: nothing to remove, the menu just closes.
    if (isGameOver) {
        if (destroyButton && destroyButton->activeInHierarchy()) DropDownDestoryIcons();
        return;
    }
    if (Effect < 0 || Effect > 2) {
        engine::Log::error("FruitMerge: no removal tool " + std::to_string(Effect));
        return;
    }
    if (fruitsParent && fruitsParent->childCount() == 1) {
        DropDownDestoryIcons();
        Toast::Show("No Item Available", 1);
        return;
    }
    if (isDestoryer) {
        if (Effect == DestoryerEffect) putDownTool();
        return;
    }
    DestoryerEffect = Effect;
    DropDownDestoryIcons();
    isPause = true;
    isDestoryer = true;
    if (!isDestoryUse[size_t(Effect)]) {
        isDestoryUse[size_t(Effect)] = true;
        Toast::Show(size_t(Effect) < DesHintTxt.size() ? DesHintTxt[size_t(Effect)] : std::string(), 1);
    }
    showArmed(true);
}

void FruitMerge::putDownTool() {
    SoundsManager::play(Sound::Click);
    isDestoryer = false;
    isPause = false;
    DestoryerEffect = 3;
    showArmed(false);
}

void FruitMerge::destroyFruits(Fruit* tapped) {
    if (!tapped || isGameOver) return;
    Node& target = tapped->node();
    if (DestoryerEffect == 1) {
        const FruitType type = tapped->fruitType;
        for (auto& child : childrenOf(fruitsParent.get())) {
            Node* node = child.get();
            Fruit* fruit = node ? node->get<Fruit>() : nullptr;
            if (!fruit || !fruit->available() || fruit->fruitType != type) continue;
            auto* body = fruit->body();
            if (!body || body->gravityScale() == 0) continue;  // never the hanging fruit
            pop(fruit, node->position());
            engine::destroy(node);
        }
    } else if (DestoryerEffect == 2) {
        if (Node* area = desCollider.get()) {
            area->setPosition(target.position());
            area->setActive(false);  // a second use within the second still clears its area
            area->setActive(true);
        }
    } else {
        pop(tapped, target.position());
        engine::destroy(&target);
    }
    showArmed(false);
    cancelInvoke("delayTiming");
    invoke("delayTiming", 1, [this] { delayTiming(); });
}

void FruitMerge::delayTiming() {
    if (isDestoryer) return;  // another tool was armed meanwhile and keeps the game paused
    isPause = false;
    if (DestoryerEffect == 2) setActive(desCollider.get(), false);
    // 3 lies outside the range 0 to 2 that destroyFruitButton accepts, so no tool stays selected.
    DestoryerEffect = 3;
}

void FruitMerge::showArmed(bool armed) {
    setActive(TopBar.get(), !armed);
    if (rawImage) rawImage->color = armed ? kArmedTint : engine::Color::white();
    setActive(toolsIcon.get(), !armed);
    setActive(putDownIcon.get(), armed);
}

// --- effects and sounds

void FruitMerge::pop(const Fruit* fruit, Vec3 position) {
    burst(1, position, fruit ? &fruit->juiceColor : nullptr);
    playPopSound();
}

// Plays a copy, so bursts can overlap and the prototype stays unchanged. An index without a
// prototype does nothing, and a null tint keeps the prototype's colour.
void FruitMerge::burst(size_t index, Vec3 position, const engine::Color* tint) {
    engine::ParticleBurst* prototype = index < Particle.size() ? Particle[index].get() : nullptr;
    if (!prototype) return;
    Node* copy = engine::Templates::instantiate(prototype->node(), nullptr);
    if (!copy) return;
    copy->setPosition(position);
    auto* particles = copy->get<engine::ParticleBurst>();
    // Coloured before activation, which may already start the particles.
    if (particles && tint) particles->color = *tint;
    copy->setActive(true);
    if (particles) {
        if (!particles->isPlaying()) particles->play();
        // The copy outlives its particles by a tenth of a second: a lifetime of 1 second removes
        // it after 1.1.
        engine::destroy(copy, particles->lifetime + 0.1f);
    }
}

// Read from the preferences at each sound, so a changed setting applies to the next one. With
// nothing saved, sound is on.
bool FruitMerge::soundOn() { return engine::Prefs::getInt(SaveKeys::IsMusicOn, 1) == 1; }

void FruitMerge::play(engine::AudioSource* source) {
    if (source && soundOn()) source->play();
}

void FruitMerge::playCombineSound(int madeType) {
    engine::AudioSource* source = combineSource.get();
    if (source && !combineClips.empty()) {
        // Made types Two .. Eleven spread evenly over the clips.
        const int made = std::clamp(madeType, kFirstFruit + 1, kLastFruit) - (kFirstFruit + 1);
        // made runs from 0 to one less than the divisor, so the index stays inside the list. With
        // 5 clips, made type Two gives 0 * 5 / 10 = 0, Seven gives 25 / 10 = 2 and Eleven gives 45
        // / 10 = 4.
        const size_t clip = size_t(made) * combineClips.size() / size_t(kLastFruit - kFirstFruit);
        if (combineClips[clip]) source->setClip(combineClips[clip]);
    }
    play(source);
}
void FruitMerge::plaEmojiSound() { play(EmojiEffect.get()); }
void FruitMerge::plaDropSound() { play(DropFruit.get()); }
void FruitMerge::playPopSound() { play(popSource.get()); }

void FruitMerge::describe(engine::TypeBuilder<FruitMerge>& t) {
    t.field("TopBar", &FruitMerge::TopBar);
    t.field("rawImage", &FruitMerge::rawImage);
    t.field("topCollider", &FruitMerge::topCollider);
    t.field("watchAdPanel", &FruitMerge::watchAdPanel);
    t.field("CurTheme", &FruitMerge::CurTheme);
    t.field("scoreText", &FruitMerge::scoreText);
    t.field("highScoreText", &FruitMerge::highScoreText);
    t.field("fruitsParent", &FruitMerge::fruitsParent);
    t.field("BornPos", &FruitMerge::BornPos);
    t.field("ballRemover", &FruitMerge::ballRemover);
    t.field("toturial", &FruitMerge::toturial);
    t.field("App_Emoji", &FruitMerge::App_Emoji);
    t.field("destroyButton", &FruitMerge::destroyButton);
    t.field("BG_destroyButton", &FruitMerge::BG_destroyButton);
    t.field("desCollider", &FruitMerge::desCollider);
    t.field("DesCountTxt", &FruitMerge::DesCountTxt);
    t.field("Particle", &FruitMerge::Particle);
    t.field("DesHintTxt", &FruitMerge::DesHintTxt);
    t.field("defaultScale", &FruitMerge::defaultScale);
    t.field("combineSource", &FruitMerge::combineSource);
    t.field("DropFruit", &FruitMerge::DropFruit);
    t.field("EmojiEffect", &FruitMerge::EmojiEffect);
    t.field("popSource", &FruitMerge::popSource);
    t.field("combineClips", &FruitMerge::combineClips);
    t.field("nextFruitImage", &FruitMerge::nextFruitImage);
    t.field("aimGuide", &FruitMerge::aimGuide);
    t.field("burstBonus", &FruitMerge::burstBonus);
    t.field("burstCheer", &FruitMerge::burstCheer);
    t.field("burstBonusText", &FruitMerge::burstBonusText);
    t.field("toolsButton", &FruitMerge::toolsButton);
    t.field("toolsIcon", &FruitMerge::toolsIcon);
    t.field("putDownIcon", &FruitMerge::putDownIcon);
    t.op("DropDownDestoryIcons", &FruitMerge::DropDownDestoryIcons);
    t.op("destroyFruitButton", &FruitMerge::destroyFruitButton);
    t.op("watchAdToResume", &FruitMerge::watchAdToResume);
    t.op("gameOverDeeds", &FruitMerge::gameOverDeeds);
    t.op("Back", &FruitMerge::Back);
    t.op("plaDropSound", &FruitMerge::plaDropSound);
}

ENGINE_REGISTER_COMPONENT(FruitMerge)
