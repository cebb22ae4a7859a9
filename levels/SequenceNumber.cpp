/*
 * Parses strict decimal names and searches a level depth first, parents before children, for an
 * item or place whose name fails.
 */
#include "levels/SequenceNumber.h"

#include "levels/DragManager.h"
#include "levels/Dropitem.h"
#include "platform/core/Node.h"

std::optional<int> SequenceNumber(const std::string& name) {
    // Nine digits at most keep the value within a 32-bit int: 999999999 still fits.
    if (name.empty() || name.size() > 9) return std::nullopt;
    // A lone "0" passes.
    if (name.size() > 1 && name[0] == '0') return std::nullopt;
    int value = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

const engine::Node* FirstBadSequenceName(const engine::Node& level) {
    // Nodes that are neither item nor place may have any name.
    if (!SequenceNumber(level.name()) && (level.get<DragManager>() || level.get<Dropitem>())) return &level;
    for (auto& child : level.children())
        if (const engine::Node* bad = FirstBadSequenceName(*child)) return bad;
    return nullptr;
}
