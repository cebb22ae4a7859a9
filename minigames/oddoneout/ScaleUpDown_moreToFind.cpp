/*
 * Starts an endless pulse whenever the node is enabled and, outside one scene, schedules its own
 * hiding.
 */
#include "minigames/oddoneout/ScaleUpDown_moreToFind.h"

#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"

using namespace engine;

void ScaleUpDown_moreToFind::onEnable() {
    Tween::scale(&node(), {1.2f, 1.2f, 1.2f}, 1).ease(Ease::Linear).loop(LoopType::PingPong).owner(this);
    if (scenes().activeName() != "BonusLevel") invoke("disableSelf", 5.5f, [this] { disableSelf(); });
}

void ScaleUpDown_moreToFind::onDisable() {
    // Shown again later, it starts from its own size rather than mid-pulse.
    Tween::cancelAll(&node());
    node().setLocalScale({1, 1, 1});
    // Hidden early, say after 2 s, the pending call would otherwise cut the next showing short.
    cancelInvoke("disableSelf");
}

void ScaleUpDown_moreToFind::disableSelf() { node().setActive(false); }

ENGINE_REGISTER_COMPONENT(ScaleUpDown_moreToFind)
