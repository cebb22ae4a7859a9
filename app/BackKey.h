#pragma once
// The device back key (Escape on the desktop), the same in every scene: it answers the topmost open
// panel first, exactly as that panel's own close, "no" or resume control would, and only with no
// panel open does the scene's own back run. A panel says what the key does to it when it opens;
// the last one opened that still shows is the topmost (the transition canvas's panels open over
// play, never under a scene's own panel). A panel on its way out still holds the key, so a second
// press during its closing fade does not reach the scene under it.
#include <functional>

namespace engine {
class Node;
}

class BackKey {
public:
    // From now until it is hidden, `panel` is the topmost panel and the back key runs `answer` on it.
    static void opened(engine::Node* panel, std::function<void()> answer);
    // Once in the frame the key went down: true when no panel took it, so the scene's back runs.
    // The press is handled once, however many callers ask in that frame.
    static bool sceneBack();
    // Some panel opened through opened() still shows.
    static bool panelOpen();
};
