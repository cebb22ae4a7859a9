#include "minigames/fruitmerge/LineWarning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "minigames/fruitmerge/Fruit.h"
#include "minigames/fruitmerge/FruitMerge.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace {

const engine::Color kCalm = engine::Color::white();
const engine::Color kNear{1, 0.8f, 0.55f, 1};
const engine::Color kOver{1, 0.2f, 0.25f, 1};
constexpr float kFlashesPerSecond = 4;
constexpr float kGlowsPerSecond = 1;
// Canvas pixels: the countdown's gap from the fruit it counts for, and the margins that keep it on
// screen and below the score bar.
constexpr float kGap = 20;
constexpr float kSideMargin = 20;
constexpr float kTopBar = 240;

}  // namespace

void LineWarning::start() {
    engine::Camera* camera = engine::Camera::main();
    GMref.reset(camera ? camera->get<FruitMerge>() : nullptr);
    line_.reset(get<engine::SpriteRenderer>());
    if (countdown) countdown->node().setActive(false);
}

void LineWarning::update() {
    FruitMerge* gm = GMref.get();
    engine::SpriteRenderer* line = line_.get();
    if (!gm || !line) return;
    const bool playing = gm->gameState != GameState::GameOver;
    const float left = playing ? gm->lineSecondsLeft() : -1;
    const bool near = playing && gm->pileTop() > node().position().y - nearDistance;
    if (left >= 0 || near) flashClock_ += engine::gameTime().deltaTime;
    else flashClock_ = 0;
    // A wave from calm to the warning colour, fast and full while a fruit is over the line.
    auto wave = [this](float perSecond) { return 0.5f - 0.5f * std::cos(float(flashClock_) * perSecond * 6.2832f); };
    if (left >= 0) line->color = engine::Color::lerp(kNear, kOver, wave(kFlashesPerSecond));
    else if (near) line->color = engine::Color::lerp(kCalm, kNear, wave(kGlowsPerSecond));
    else line->color = kCalm;
    if (engine::Text* text = countdown.get()) {
        text->node().setActive(left >= 0);
        if (left >= 0) {
            char shown[8];
            std::snprintf(shown, sizeof shown, "%.1f", double(left));
            text->text = shown;
            if (const Fruit* fruit = gm->soonestOverLine()) placeBeside(text->node(), *fruit);
        }
    }
}

void LineWarning::placeBeside(engine::Node& shown, const Fruit& fruit) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec2 centre = camera->worldToScreenPoint(fruit.node().position().xy());
    const float radius = fruit.offSet * camera->pixelsPerUnit();
    const engine::Vec2 size = shown.sizeDelta();
    constexpr float kWidth = engine::Camera::kScreenWidth, kHeight = engine::Camera::kScreenHeight;
    // On the side of the fruit with more room, level with it.
    const float away = radius + kGap + size.x / 2;
    float x = centre.x > kWidth / 2 ? centre.x - away : centre.x + away;
    x = std::clamp(x, kSideMargin + size.x / 2, kWidth - kSideMargin - size.x / 2);
    const float y = std::clamp(centre.y, size.y / 2, kHeight - kTopBar - size.y / 2);
    // The countdown hangs from the canvas's middle.
    shown.setAnchoredPosition({x - kWidth / 2, y - kHeight / 2});
}

void LineWarning::describe(engine::TypeBuilder<LineWarning>& t) {
    t.field("countdown", &LineWarning::countdown);
    t.field("nearDistance", &LineWarning::nearDistance);
}

ENGINE_REGISTER_COMPONENT(LineWarning)
