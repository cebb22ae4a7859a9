/*
 * Runs the hand as a chain of tweens, each started when the one before completes, while update
 * waits for the finger to lift.
 */
#include "minigames/fruitmerge/ToturialHand.h"

#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"

using engine::Ease;
using engine::Tween;
using engine::Vec3;

void ToturialHand::start() {
    engine::Node* hand = &node();
    Tween::scale(hand, Vec3::one() * 0.8f, 0.5f).ease(Ease::Linear).owner(this).onComplete([this, hand] {
        Vec3 p = hand->localPosition();
        Tween::moveLocal(hand, {p.x + 180, p.y, p.z}, 0.5f).ease(Ease::Linear).owner(this).onComplete([this, hand] {
            Vec3 q = hand->localPosition();
            // From x = 0 the earlier move ends at 180, so this one swings between 180 and -180,
            // centred on the start.
            Tween::moveLocal(hand, {q.x - 360, q.y, q.z}, 1).ease(Ease::Linear).loop(engine::LoopType::PingPong).owner(this);
        });
    });
}

void ToturialHand::update() {
    if (!engine::input().pointerWentUp()) return;
    if (engine::Node* overlay = node().parent()) overlay->setActive(false);
}

ENGINE_REGISTER_COMPONENT(ToturialHand)
