#include "platform/host/WindowFit.h"

#include <algorithm>

namespace engine {

WindowFit::Area WindowFit::choose(Area usable, Borders b) {
    const int roomW = usable.w - b.left - b.right, roomH = usable.h - b.top - b.bottom;
    // Whole steps of 9 x 16, so the canvas is letterboxed by nothing at all.
    const int step = std::max(1, std::min(roomW / 9, roomH / 16));
    Area a;
    a.w = 9 * step;
    a.h = 16 * step;
    a.x = usable.x + b.left + (roomW - a.w) / 2;
    a.y = usable.y + b.top + (roomH - a.h) / 2;
    return a;
}

}  // namespace engine
