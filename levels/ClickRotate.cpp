/*
 * Turns a tapped piece by 30 degrees and ends the level once its whole group stands at the target
 * angles. A tap checks the tapped piece by the number in its name, then its parent's children by
 * their order, so names and child order must agree. One flag shared by the pieces stops further
 * taps once the group is solved.
 */
#include "levels/ClickRotate.h"

#include <cmath>

#include "app/SoundsManager.h"
#include "levels/GameController.h"
#include "levels/SequenceNumber.h"
#include "platform/core/Log.h"

using namespace engine;

int ClickRotate::uprightDegrees(float eulerZ) {
    // Rounded, not truncated: -30 may come back as 329.99997.
    int degrees = int(std::lround(std::fmod(eulerZ, 360.0f)));
    // The remainder of a negative angle is negative, so 360 is added: -30 becomes 330, which the
    // last step turns back into -30.
    degrees = ((degrees % 360) + 360) % 360;
    return degrees > 180 ? degrees - 360 : degrees;
}

void ClickRotate::start() {
    gameController.reset(GameController::current());
    // The pieces stand on the scenery picture: their turns are compared among themselves.
    child_Ref.reset(node().parent());
    // Static, so it outlives a level and must be cleared for the next one.
    isCompleted = false;
}

void ClickRotate::onPointerClick(PointerEventData&) {
    if (isCompleted) return;
    SoundsManager::play(Sound::Tap);
    Angle = node().localEulerAngles().z + 30;
    if (Angle > 180) Angle -= 360;
    // The same turn, kept within one revolution as the engine would report it.
    node().setLocalEulerAngles(Vec3{0, 0, Angle});

    auto k = SequenceNumber(node().name());
    if (!k || *k < 0 || *k >= int(Angles.size())) {
        Log::error("ClickRotate " + node().path() + ": a turning piece is named \"0\" to \"5\"");
        return;
    }
    if (Angles[size_t(*k)] != uprightDegrees(Angle) || !allInPlace()) return;
    // Set before the delayed call, so taps in between turn nothing.
    isCompleted = true;
    invoke("completion", 1, [this] { completion(); });
}

bool ClickRotate::allInPlace() const {
    if (!child_Ref) return false;
    size_t matches = 0, count = child_Ref->childCount();
    for (size_t i = 0; i < count && i < Angles.size(); ++i)
        if (uprightDegrees(child_Ref->child(i)->localEulerAngles().z) == Angles[i]) ++matches;
    return matches == count;
}

void ClickRotate::completion() {
    if (gameController) gameController->OnComplete();
}

void ClickRotate::describe(TypeBuilder<ClickRotate>& t) { t.op("completion", &ClickRotate::completion); }

ENGINE_REGISTER_COMPONENT(ClickRotate)
