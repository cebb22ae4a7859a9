/*
 * Counts a level's items from its node tree when the component awakes, and exposes its fields by
 * name to the engine's reflection.
 */
#include "levels/ModelInfo.h"

int ModelInfo::Objs() const {
    engine::Node* items = Items.get();
    if (!items) return 0;
    int total = 0;
    // Groups of 3, 0 and 2 children give 5. Deeper nodes are not counted, but children of any
    // direct child of Items are, scenery included.
    for (auto& group : items->children()) total += int(group->childCount());
    return total;
}

// Overwrites whatever total the level data carried.
void ModelInfo::awake() { TotalObjs = Objs(); }

void ModelInfo::describe(engine::TypeBuilder<ModelInfo>& t) {
    t.field("Bg_Color", &ModelInfo::Bg_Color);
    t.field("TotalObjs", &ModelInfo::TotalObjs);
    t.field("leveltype", &ModelInfo::leveltype);
    t.field("isHint", &ModelInfo::isHint);
    t.field("Hint_Heading", &ModelInfo::Hint_Heading);
    t.field("isLvlAnim", &ModelInfo::isLvlAnim);
    t.field("isReverse", &ModelInfo::isReverse);
    t.field("isSecondObj", &ModelInfo::isSecondObj);
    t.field("isscaling", &ModelInfo::isscaling);
    t.field("isReference", &ModelInfo::isReference);
    t.field("Items", &ModelInfo::Items);
    t.field("Reference", &ModelInfo::Reference);
}

ENGINE_REGISTER_COMPONENT(ModelInfo)
