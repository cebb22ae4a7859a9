#pragma once
// Level data that loads but cannot be played to its end is refused before play starts: the level
// controller logs why, shows a toast and goes home.
#include <string>

namespace engine { class Node; }

// Why the level object cannot be finished, or empty when it can: no ModelInfo, no items, an item of
// the drag-and-drop kind without a place named like it, a Sequence level with a name that is not a
// decimal number.
std::string LevelFault(const engine::Node& level);
