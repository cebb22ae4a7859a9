/*
 * Moves a button between two anchors on a timer that renews itself: a move tweens to one anchor,
 * flips the index and schedules the next. begin() only resets and parks, so the caller must also
 * call schedule().
 */
#include "app/SkipCycle.h"

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace {

constexpr const char* kMove = "SkipBtn_InOUt";

// Whole seconds from 10 to 19 between the button's moves.
float cycleDelay() { return float(engine::Random::range(10, 20)); }

}  // namespace

void SkipCycle::park() {
    if (SkipBtn && SkinBt_InOut.size() == 2 && SkinBt_InOut[1]) SkipBtn->setPosition(SkinBt_InOut[1]->position());
}

void SkipCycle::begin() {
    isValueReset = false;
    InOut_Index = 0;
    park();
    show(true);
}

void SkipCycle::schedule(engine::Component& owner) {
    // The pending call keeps a bare pointer to this object and a reference to its owner, so both
    // must still exist when it runs.
    owner.invoke(kMove, cycleDelay(), [this, &owner] { move(owner); });
}

void SkipCycle::move(engine::Component& owner) {
    if (!SkipBtn || SkinBt_InOut.size() != 2) return;
    if (isValueReset) {
        park();
        return;
    }
    if (engine::Node* anchor = SkinBt_InOut[InOut_Index].get())
        engine::Tween::move(SkipBtn.get(), anchor->position(), 0.8f).ease(engine::Ease::Spring);
    // After begin() the moves go to anchor 0, then 1, then 0 again.
    InOut_Index = 1 - InOut_Index;
    schedule(owner);
}

void SkipCycle::stop(engine::Component& owner) {
    isValueReset = true;
    owner.cancelInvoke(kMove);
    if (SkipBtn) {
        // A tween left running would pull the button off the parked place set below.
        engine::Tween::cancelAll(SkipBtn.get());
        SkipBtn->setActive(false);
        park();
    }
}

void SkipCycle::show(bool shown) {
    if (SkipBtn) SkipBtn->setActive(shown);
}
