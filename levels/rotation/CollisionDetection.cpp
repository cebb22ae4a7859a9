/*
 * Turns the needle's trigger contacts with two grooves, told apart by node name, into sounds and a
 * countdown. The trigger handlers ignore contacts until the player is on; the stay and exit
 * handlers set and clear isStaying, and update takes frame time off timeCheck while it is set,
 * then reports completion to the level controller.
 */
#include "levels/rotation/CollisionDetection.h"

#include "levels/rotation/RotatorGameController.h"
#include "platform/physics/Collider2D.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

constexpr const char* kRightChannel = "Right Channel";
constexpr const char* kWrongChannel = "Wrong Channel";

}  // namespace

void CollisionDetection::grooveSound(const std::string& groove) {
    if (groove == kRightChannel) recordPlayer->playSound(3);
    else if (groove == kWrongChannel) recordPlayer->playSound(2);
}

void CollisionDetection::onTriggerEnter2D(Collider2D& other) {
    if (!playerOn()) return;
    grooveSound(other.node().name());
}

void CollisionDetection::onTriggerStay2D(Collider2D& other) {
    if (!playerOn()) return;
    if (other.node().name() == kRightChannel) isStaying = true;
}

void CollisionDetection::onTriggerExit2D(Collider2D& other) {
    if (!playerOn()) return;
    grooveSound(other.node().name());
    // Leaving any collider clears the flag, but a right groove that is still touched sets it again
    // at its next stay call.
    isStaying = false;
}

void CollisionDetection::update() {
    // The music heard on the right groove adds up, however often the needle leaves it and comes back.
    if (isStaying) timeCheck -= engine::gameTime().deltaTime;
    if (timeCheck <= 0 && !isCompleted) {
        isCompleted = true;
        if (RotatorGameController* controller = RotatorGameController::find()) controller->OnComplete();
    }
}

void CollisionDetection::describe(TypeBuilder<CollisionDetection>& t) {
    t.field("recordPlayer", &CollisionDetection::recordPlayer);
    t.field("timeCheck", &CollisionDetection::timeCheck);
}

ENGINE_REGISTER_COMPONENT(CollisionDetection)
