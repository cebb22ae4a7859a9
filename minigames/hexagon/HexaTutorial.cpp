/*
 * Shows one numbered step at a time: ChangeInstruction hides the hand, restarts the typing routine
 * with the new text and lets HandPos bring the hand back where the step has a place for it. A step
 * is remembered in curIndex only once it is really shown, so a call made while the component is
 * inactive does not block the same step later.
 */
#include "minigames/hexagon/HexaTutorial.h"

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

using namespace engine;

void HexaTutorial::awake() {
    // Saved before any step moves the hand, as step 0 needs this position again.
    if (Hand) handHome_ = Hand->position();
}

void HexaTutorial::start() { instance = this; }

void HexaTutorial::onDestroy() {
    if (instance == this) instance = nullptr;
}

void HexaTutorial::ChangeInstruction(int Index) {
    // curIndex defaults to 5, so the opening step 0 is not taken for a repeat.
    if (!isActiveAndEnabled() || Index == curIndex) return;
    if (Index < 0 || Index >= int(Instruction.size())) {
        Log::error("HexaTutorial: there is no instruction " + std::to_string(Index));
        return;
    }
    IsActive(false);
    curIndex = Index;
    fullText = Instruction[size_t(Index)];
    // Two routines typing at once would overwrite each other's text.
    if (typing_) stopRoutine(typing_);
    typing_ = startRoutine(ShowText());
    HandPos(Index);
}

Routine HexaTutorial::ShowText() {
    // The bound is inclusive so that the last pass shows the whole text: "abc" gives "", "a",
    // "ab", "abc".
    for (size_t k = 0; k <= fullText.size(); ++k) {
        currentText = fullText.substr(0, k);
        if (text) text->text = currentText;
        co_await wait(delay);
    }
}

void HexaTutorial::HandPos(int index) {
    // These steps have no hand; it stays hidden, as ChangeInstruction left it.
    if (index == 3 || index == 5) return;
    Node* hand = Hand.get();
    // Pos is indexed by the step number itself, so step 4 needs a list of at least five entries.
    Node* place = size_t(index) < Pos.size() ? Pos[size_t(index)].get() : nullptr;
    if (!hand || !place) {
        Log::error("HexaTutorial: no hand or no hand place for instruction " + std::to_string(index));
        return;
    }
    Tween::cancelAll(hand);
    hand->setLocalScale(Vec3::one());
    // Step 0 sweeps the hand between its home and the place, showing a drag; the others pulse it
    // on the spot.
    if (index == 0) {
        hand->setPosition(handHome_);
        Tween::move(hand, place->position(), 1).ease(Ease::Linear).loop(LoopType::PingPong);
    } else {
        hand->setPosition(place->position());
        Tween::scale(hand, Vec3{1.1f, 1.1f, 1.1f}, 1).ease(Ease::Linear).loop(LoopType::PingPong);
    }
    IsActive(true);
}

void HexaTutorial::IsActive(bool active) {
    if (Hand) Hand->setActive(active);
}

void HexaTutorial::describe(TypeBuilder<HexaTutorial>& t) {
    t.field("Instruction", &HexaTutorial::Instruction);
    t.field("text", &HexaTutorial::text);
    t.field("delay", &HexaTutorial::delay);
    t.field("Hand", &HexaTutorial::Hand);
    t.field("Pos", &HexaTutorial::Pos);
    t.field("curIndex", &HexaTutorial::curIndex);
    t.op("ChangeInstruction", &HexaTutorial::ChangeInstruction);
    t.op("HandPos", &HexaTutorial::HandPos);
    t.op("IsActive", &HexaTutorial::IsActive);
}

ENGINE_REGISTER_COMPONENT(HexaTutorial)
