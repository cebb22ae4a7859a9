/*
 * Keeps a press count in Prefs under storeKey, loaded in awake and saved on each Press, and starts
 * a tween that updates the status text when it completes.
 */
#include "platform/driver/DriverDemo.h"

#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"

namespace engine {

void DriverDemo::awake() { presses_ = Prefs::getInt(storeKey, 0, 0, 1'000'000'000); }

void DriverDemo::Press() {
    // Saved first, so a press counts even when none of the references below is set.
    Prefs::setInt(storeKey, ++presses_);
    if (clickSource) clickSource->play();
    if (counter) counter->text = "Presses: " + std::to_string(presses_);
    if (Node* s = slider.get()) {
        if (status) status->text = "Moving";
        // The target is relative to the current place: pressed at x = 120 with the default
        // slideBy, it is 420.
        Tween::moveAnchoredX(s, s->anchoredPosition().x + slideBy, slideSeconds)
            .owner(this)
            .onComplete([this] {
                // Checked again, because the text may have gone while the slider moved.
                if (status) status->text = "Done";
            });
    }
}

void DriverDemo::describe(TypeBuilder<DriverDemo>& t) {
    t.field("counter", &DriverDemo::counter);
    t.field("status", &DriverDemo::status);
    t.field("slider", &DriverDemo::slider);
    t.field("clickSource", &DriverDemo::clickSource);
    t.field("slideBy", &DriverDemo::slideBy);
    t.field("slideSeconds", &DriverDemo::slideSeconds);
    t.field("storeKey", &DriverDemo::storeKey);
    t.op("Press", &DriverDemo::Press);
}

}  // namespace engine

using engine::DriverDemo;
ENGINE_REGISTER_COMPONENT(DriverDemo)
