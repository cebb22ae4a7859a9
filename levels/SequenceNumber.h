#pragma once
// Items and places of a Sequence level are named by decimal numbers 0, 1, 2, ...: the number a name
// stands for, or nothing when the name is not a plain decimal integer ("03", "1a", "-1", "").
#include <optional>
#include <string>

namespace engine { class Node; }

std::optional<int> SequenceNumber(const std::string& name);

// The first item or place of a Sequence level whose name is not a decimal integer, or null.
const engine::Node* FirstBadSequenceName(const engine::Node& level);
