/*
 * Starts a game-over check when a landed fruit is in the top band. The stay and exit handlers
 * share the fruit's isTrigger flag: set means ready for a check, cleared means one was started.
 */
#include "minigames/fruitmerge/Top.h"

#include "minigames/fruitmerge/Fruit.h"
#include "minigames/fruitmerge/FruitMerge.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

// A fruit that has landed (or was made by a merge): falling and hanging fruits never count.
Fruit* Top::landedFruit(engine::Collider2D& other) {
    engine::Node& node = other.node();
    if (node.tag().find("Fruit") == std::string::npos) return nullptr;
    Fruit* fruit = node.get<Fruit>();
    return fruit && fruit->fruitState == FruitState::Collision ? fruit : nullptr;
}

void Top::onTriggerStay2D(engine::Collider2D& other) {
    Fruit* fruit = landedFruit(other);
    if (!fruit || !fruit->isTrigger) return;
    // Cleared before the check starts, because stay contacts keep coming while the fruit rests
    // here; leaving the band sets it again.
    fruit->isTrigger = false;
    fruit->overLineSince = engine::gameTime().time;
    if (FruitMerge* gm = fruit->controller()) gm->gameOver(fruit);
}

void Top::onTriggerExit2D(engine::Collider2D& other) {
    Fruit* fruit = landedFruit(other);
    if (fruit && !fruit->isTrigger) fruit->isTrigger = true;
}

ENGINE_REGISTER_COMPONENT(Top)
