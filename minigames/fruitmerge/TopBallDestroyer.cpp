#include "minigames/fruitmerge/TopBallDestroyer.h"

#include "minigames/fruitmerge/FruitMerge.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

void TopBallDestroyer::onEnable() {
    stepsSinceEnabled_ = 0;
    startRoutine(finish());
}

// Contacts of a step are delivered right after the step, so by the time a frame's routines run
// after a step was counted here, the fruits it touched are gone.
void TopBallDestroyer::fixedUpdate() { ++stepsSinceEnabled_; }

engine::Routine TopBallDestroyer::finish() {
    co_await engine::nextFrame();
    co_await engine::waitUntil([this] { return stepsSinceEnabled_ > 0; });
    engine::Camera* camera = engine::Camera::main();
    if (FruitMerge* gm = camera ? camera->get<FruitMerge>() : nullptr) {
        gm->gameState = GameState::Ready;
        if (gm->topCollider) gm->topCollider->setEnabled(true);
    }
    node().setActive(false);
}

void TopBallDestroyer::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.node().compareTag("Fruit")) engine::destroy(&other.node());
}

ENGINE_REGISTER_COMPONENT(TopBallDestroyer)
