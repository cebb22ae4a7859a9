/*
 * Plays a short entrance towards the node's current place and size on every enable, then a routine
 * deactivates the node.
 */
#include "levels/HintAnimation.h"

#include "app/SoundsManager.h"
#include "platform/core/Node.h"
#include "platform/tween/Tween.h"

using namespace engine;

void HintAnimation::onEnable() {
    Vec3 p = node().position();
    // For a node at (300, 400) the flight starts at (225, 475) when named AddSec, otherwise at
    // (225, 325).
    float dy = node().name() == "AddSec" ? 75.0f : -75.0f;
    Tween::moveFrom(&node(), Vec3{p.x - 75, p.y + dy, 0}, 0.5f).ease(Ease::Linear).ignoreTimeScale();
    Tween::scaleFrom(&node(), Vec3{2.5f, 2.5f, 2.5f}, 0.5f).ease(Ease::Linear).ignoreTimeScale();
    SoundsManager::play(Sound::Cue);
    startRoutine(hideLater());
}

Routine HintAnimation::hideLater() {
    co_await wait(1.5f);
    node().setActive(false);
}

void HintAnimation::describe(TypeBuilder<HintAnimation>&) {}

ENGINE_REGISTER_COMPONENT(HintAnimation)
