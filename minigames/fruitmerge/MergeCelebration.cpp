/*
 * Every activation runs one routine from a fixed starting pose through to switching the node off,
 * so the same node can be shown again and again.
 */
#include "minigames/fruitmerge/MergeCelebration.h"

#include "platform/tween/Tween.h"
#include "platform/ui/ParticleBurst.h"

using engine::Ease;
using engine::Tween;
using engine::Vec3;

void MergeCelebration::onEnable() {
    // A routine left from an earlier activation could otherwise switch the object off in the
    // middle of the new show.
    stopAllRoutines();
    startRoutine(show());
}

engine::Routine MergeCelebration::show() {
    engine::Node* self = &node();
    self->setLocalScale(Vec3::one() * 0.2f);
    self->setLocalEulerAngles({0, 0, -8});
    Tween::scale(self, Vec3::one(), 0.6f).ease(Ease::OutElastic);
    Tween::rotate(self, {0, 0, 0}, 0.6f).ease(Ease::OutBack);
    std::vector<engine::ParticleBurst*> confetti;
    self->getAllInChildren(confetti);
    for (auto* burst : confetti) burst->play();
    co_await engine::wait(holdSeconds);
    Tween::scale(self, Vec3{0, 0, 0}, 0.3f).ease(Ease::InBack);
    // Outlasts the 0.3 s shrink by 0.05 s; with a hold of 1.2 the object goes off after about 1.55
    // s.
    co_await engine::wait(0.35f);
    self->setActive(false);
}

void MergeCelebration::describe(engine::TypeBuilder<MergeCelebration>& t) {
    t.field("holdSeconds", &MergeCelebration::holdSeconds);
}

ENGINE_REGISTER_COMPONENT(MergeCelebration)
