#pragma once
// A tiny component for the driver's end-to-end tests and its README example (assets/scenes/DriverDemo.json):
// a button bound to "DriverDemo.Press" clicks, counts presses in a text and in the save store, and slides a
// node across the screen with a tween that reports "Done" in the status text when it ends.
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Text.h"

namespace engine {

class DriverDemo : public Component {
    ENGINE_COMPONENT(DriverDemo)
public:
    Weak<Text> counter;        // shows "Presses: N"
    Weak<Text> status;         // "Moving" while the slider moves, then "Done"
    Weak<Node> slider;         // moved by each press
    Weak<AudioSource> clickSource;  // plays on each press
    float slideBy = 300;       // anchored x distance per press, in reference pixels
    float slideSeconds = 0.5f;
    std::string storeKey = "DemoPresses";  // the saved count of presses

    void awake() override;
    void Press();
    static void describe(TypeBuilder<DriverDemo>& t);

private:
    int presses_ = 0;
};

}  // namespace engine
