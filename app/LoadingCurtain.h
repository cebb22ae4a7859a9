#pragma once
// The loading curtain over a play scene's first moments: it shows at once, fills its bar and lifts.
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

class LoadingCurtain {
public:
    // Bound from the transition canvas.
    engine::Weak<engine::Node> Curtain;
    engine::Weak<engine::Image> LoadingBar;

    // The curtain is the first thing every play scene shows, before its own pictures are ready: its
    // pictures and texts (the bar, "Loading...") stay ready rather than being made again on that frame.
    void keepReady();
    // Shows the curtain, fills the bar over `seconds` (a tween owned by `owner`), then lifts it.
    void play(float seconds, engine::Component& owner);
    void hide();
};
