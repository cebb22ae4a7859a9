/*
 * Turns two screen points into world corners, moves the walls and floor to them, and hands the
 * same x values to the controller, so the aiming limits match the walls.
 */
#include "minigames/fruitmerge/WallPlacer.h"

#include "minigames/fruitmerge/FruitMerge.h"
#include "platform/render/Camera.h"

void WallPlacer::start() {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera nothing moves and the controller keeps the limits it had.
    if (!camera) return;
    engine::Vec2 low = camera->screenToWorldPoint({0, kFloorPixels});
    engine::Vec2 high = camera->screenToWorldPoint({engine::Camera::kScreenWidth, engine::Camera::kScreenHeight});
    bottomLeft = {low.x, low.y, 0};
    topRight = {high.x, high.y, 0};
    // Changes x alone, so a wall keeps its height and depth; an unset wall is skipped.
    auto moveX = [](engine::Node* n, float x) {
        if (n) { engine::Vec3 p = n->position(); n->setPosition({x, p.y, p.z}); }
    };
    moveX(Left.get(), bottomLeft.x);
    moveX(righ.get(), topRight.x);
    if (engine::Node* n = bottom.get()) {
        engine::Vec3 p = n->position();
        n->setPosition({p.x, bottomLeft.y, p.z});
    }
    // The controller sits on the main camera's node, so no separate reference is needed.
    if (FruitMerge* gm = camera->get<FruitMerge>()) {
        gm->leftWallPos = bottomLeft.x;
        gm->rightWallPos = topRight.x;
    }
}

void WallPlacer::describe(engine::TypeBuilder<WallPlacer>& t) {
    t.field("Left", &WallPlacer::Left);
    t.field("righ", &WallPlacer::righ);
    t.field("bottom", &WallPlacer::bottom);
    t.field("top", &WallPlacer::top);
}

ENGINE_REGISTER_COMPONENT(WallPlacer)
