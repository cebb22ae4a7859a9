#pragma once
// What a scene shown again and again (Home, after every level) shows on arrival stays ready while
// other scenes play: its pictures stay decoded and its texts' pictures stay drawn, so its first frame
// neither waits on a decoder nor rasterises text. The pictures count in the picture budget, which
// lets other scenes' idle pictures go first; kept texts have a budget of their own (TextCache).
namespace engine {
class Node;
}

class KeptReady {
public:
    // Marks the pictures and texts under `root`: those shown now (a closed panel's are not kept), or
    // all of them (for something that shows later, as the loading curtain does).
    static void keep(const engine::Node& root, bool hiddenToo = false);
};
