#pragma once
// The description on the root of every level object ("Plimsy/" + model id). `Items` is the item root
// (the scenery, then groups of items), `Reference` the reference layer (when isReference), which
// mirrors the item root group by group, under the same group names, with one place marker per item
// under the item's name.
#include <string>

#include "levels/LevelType.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class ModelInfo : public engine::Component {
    ENGINE_COMPONENT(ModelInfo)
public:
    engine::Color Bg_Color{0, 0, 0, 0};
    int TotalObjs = 0;               // replaced by Objs() when the component is created
    LevelType leveltype = LevelType::Placing;
    bool isHint = true;
    std::string Hint_Heading;
    bool isLvlAnim = false;          // an animator on the root plays after the last placement
    bool isReverse = false;          // reserved; nothing reads it
    bool isSecondObj = false;        // the pop-in grows the reference layer instead of the items
    bool isscaling = true;
    bool isReference = true;
    engine::Weak<engine::Node> Items;
    engine::Weak<engine::Node> Reference;

    // The number of items: the child counts of the item root's groups, added up.
    int Objs() const;

    void awake() override;
    static void describe(engine::TypeBuilder<ModelInfo>& t);
};
