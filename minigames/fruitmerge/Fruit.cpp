#include "minigames/fruitmerge/Fruit.h"

#include <utility>

#include "minigames/fruitmerge/FruitMerge.h"
#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"

FruitMerge* Fruit::controller() {
    if (!GMref) {
        engine::Camera* camera = engine::Camera::main();
        GMref.reset(camera ? camera->get<FruitMerge>() : nullptr);
    }
    return GMref.get();
}

void Fruit::awake() {
    node().setName(fruitTypeName(fruitType));
    if (!fruitCollider) fruitCollider.reset(get<engine::Collider2D>());
}

// A fruit made during a physics step may hear its first contact before it starts, so the
// controller is also looked up on first use.
void Fruit::start() { controller(); }

// However a fruit goes (a tool, the area remover, the ball remover), a fruit that was still falling
// untouched must not leave the game waiting for its landing.
void Fruit::onDestroy() {
    if (fruitState != FruitState::Dropping) return;
    FruitMerge* gm = GMref.get();
    if (gm && gm->gameState == GameState::InProgress && !gm->isGameOver) gm->gameState = GameState::Ready;
}

void Fruit::onCollisionEnter2D(const engine::Collision2D& collision) {
    FruitMerge* gm = controller();
    engine::Node* other = collision.other.get();
    if (!gm || gm->isGameOver || !other || !available()) return;
    if (other->compareTag("Wall") || other->compareTag("Fruit")) {
        if (fruitState == FruitState::Dropping) gm->plaDropSound();
        gm->gameState = GameState::Ready;
        fruitState = FruitState::Collision;
    }
    Fruit* partner = other->get<Fruit>();
    if (!partner || partner == this || !partner->available() || partner->fruitType != fruitType) return;
    if (int(fruitType) >= kLastFruit) {
        gm->burstLargest(*this, *partner);
        return;
    }
    // Gone at the end of the frame, unavailable from now on.
    engine::destroy(other);
    engine::destroy(&node());
    node().setName("Merge");
    other->setName("Merge");
    gm->addScore(fruitScore);
    gm->CombineFruit(node().position(), other->position(), fruitType);
}

// Presses reach a world collider whatever lies over it, so a tool button in front of a fruit would
// both arm its tool and spend it on that fruit with one tap.
void Fruit::onMouseDown() {
    engine::EventSystem* events = engine::EventSystem::current();
    pressedUnderUi_ = events && events->isPointerOverUi(engine::input().pointerPosition());
}

void Fruit::onMouseUp() {
    if (std::exchange(pressedUnderUi_, false)) return;
    FruitMerge* gm = controller();
    if (!gm || !gm->isDestoryer || gm->isGameOver || fruitState != FruitState::Collision || !available()) return;
    gm->isDestoryer = false;
    gm->destroyFruits(this);
}

void Fruit::describe(engine::TypeBuilder<Fruit>& t) {
    t.field("fruitType", &Fruit::fruitType);
    t.field("fruitState", &Fruit::fruitState);
    t.field("fruitScore", &Fruit::fruitScore);
    t.field("offSet", &Fruit::offSet);
    t.field("fruitCollider", &Fruit::fruitCollider);
    t.field("isTrigger", &Fruit::isTrigger);
    t.field("juiceColor", &Fruit::juiceColor);
}

ENGINE_REGISTER_COMPONENT(Fruit)
