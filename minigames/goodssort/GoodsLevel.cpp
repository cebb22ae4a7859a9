/*
 * Registers the level's two containers and its clock, so level data can set them.
 */
#include "minigames/goodssort/GoodsLevel.h"

void GoodsLevel::describe(engine::TypeBuilder<GoodsLevel>& t) {
    t.field("Shelves", &GoodsLevel::Shelves);
    t.field("Markers", &GoodsLevel::Markers);
    t.field("TimeCount", &GoodsLevel::TimeCount);
}

ENGINE_REGISTER_COMPONENT(GoodsLevel)
