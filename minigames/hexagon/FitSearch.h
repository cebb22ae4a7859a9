#pragma once
// Where a shape fits on the board as it stands. Each test is the one a drop makes: every piece on an
// empty cell turned its way.
#include <vector>

#include "platform/core/Node.h"

class FitSearch {
public:
    // Whether the shape could be placed anywhere: at every empty cell, in every turn its step gives.
    // The shape is put back exactly as it was.
    static bool fitsSomewhere(engine::Node& shape, const std::vector<engine::Weak<engine::Node>>& cells);
    // Moves the shape, as it is turned, to the spot nearest where it is that it fits, no farther
    // than about half a cell (a board's triangles alternate up and down, so a drop a little off
    // often lies on the wrong ones); true when it found one, else the shape stays where it was.
    static bool moveToNearestFit(engine::Node& shape, const std::vector<engine::Weak<engine::Node>>& cells);
};
