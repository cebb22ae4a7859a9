#pragma once
// Whether a shape could be placed anywhere on the board as it stands: at every empty cell, in every
// turn its step gives, each piece is tested as a drop there would test it. The shape is put back
// exactly as it was.
#include <vector>

#include "platform/core/Node.h"

class FitSearch {
public:
    static bool fitsSomewhere(engine::Node& shape, const std::vector<engine::Weak<engine::Node>>& cells);
};
