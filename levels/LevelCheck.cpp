/*
 * Looks for the first thing that would stop a level from being finished and returns it as a phrase
 * for the log, or an empty string. The pointer checks come first, then the item count, the
 * Sequence names and last the match between items and places.
 */
#include "levels/LevelCheck.h"

#include <set>
#include <vector>

#include "levels/DragManager.h"
#include "levels/Dropitem.h"
#include "levels/ModelInfo.h"
#include "levels/SequenceNumber.h"
#include "platform/core/Node.h"

using engine::Node;

std::string LevelFault(const Node& level) {
    const ModelInfo* info = level.get<ModelInfo>();
    if (!info) return "it has no ModelInfo";
    // isChildOf also refuses a root that is set but lies outside this level.
    if (!info->Items || !info->Items->isChildOf(&level)) return "its ModelInfo names no item root (Items)";
    if (info->isReference && (!info->Reference || !info->Reference->isChildOf(&level)))
        return "its ModelInfo names no reference layer (Reference)";
    // ModelInfo::awake() fills this in, so it must have run before this check.
    if (info->TotalObjs <= 0) return "it has no items";
    if (info->leveltype == LevelType::Sequence)
        if (const Node* bad = FirstBadSequenceName(level))
            return "Sequence level names \"" + bad->path() + "\" with something other than a decimal number";

    std::vector<DragManager*> items;
    std::vector<Dropitem*> places;
    level.getAllInChildren(items, true);
    level.getAllInChildren(places, true);
    // A set of names, so two items named "3" pass with a single place "3".
    std::set<std::string> placeNames;
    for (const Dropitem* place : places) placeNames.insert(place->node().name());
    for (const DragManager* item : items)
        if (!placeNames.count(item->node().name())) return "item \"" + item->node().path() + "\" has no place named like it";
    return {};
}
