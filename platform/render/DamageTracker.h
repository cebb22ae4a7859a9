#pragma once
// Works out where a frame differs from the last one drawn, so a renderer whose output keeps its pixels
// redraws (and presents) only there. The new draw list is matched command by command against the last
// one (kind, picture and the version of its pixels, geometry, colours, text and style, clip and mask
// scopes); what is left unmatched on either side is damage, over its old and its new bounds. Outside
// the damage only matched commands draw, in the same order, so the old pixels there are the new ones.
// The whole output counts as damaged when that is not certain: the first frame, another background or
// output size, a clip or mask scope opened or closed differently, damage touching a mask, or damage
// over nearly all of the output anyway (a frame drawn in parts costs a walk of the list per part).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {

class DamageTracker {
public:
    // Output pixels, x right and y down.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
        long long pixels() const { return empty() ? 0 : (long long)w * h; }
        bool operator==(const Area&) const = default;
    };
    struct Damage {
        bool whole = false;
        std::vector<Area> areas;  // apart from one another; empty (and not whole): nothing changed
        bool none() const { return !whole && areas.empty(); }
    };
    // Adds the output pixels a drawing command, a clip rectangle or a mask's picture can touch, as
    // one or more areas (a picture's clear parts may be left out when `pixelsAsDrawn`: the picture
    // holds the pixels the command drew).
    using Bounds = std::function<void(const DrawCommand&, bool pixelsAsDrawn, std::vector<Area>&)>;

    // What must be drawn for `list` over `background` (any number naming it) on a w x h output, whose
    // pixels hold the last list given here; `list` becomes the last list.
    Damage next(const DrawList& list, uint32_t background, int w, int h, const Bounds& bounds);
    // The output no longer holds the last list (it was lost, made again or drawn over): the next frame is whole.
    void forget();

    static constexpr size_t kMaxAreas = 12;

private:
    DrawList last_;
    std::vector<uint64_t> versions_;  // the pictures' versions as `last_` drew them
    uint32_t background_ = 0;
    int w_ = 0, h_ = 0;
    bool known_ = false;
};

}  // namespace engine
