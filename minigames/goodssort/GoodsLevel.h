#pragma once
// The root of a goods-sort level object: its shelves (each a DropObject with a horizontal layout)
// and one marker per shelf, in the same order, where shelf i flies to when the level opens; and the
// level's own clock, in place of the scene's, so a larger level can be given more time.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class GoodsLevel : public engine::Component {
    ENGINE_COMPONENT(GoodsLevel)
public:
    engine::Weak<engine::Node> Shelves;
    engine::Weak<engine::Node> Markers;
    float TimeCount = 0;  // seconds (0: the scene's clock)

    static void describe(engine::TypeBuilder<GoodsLevel>& t);
};
