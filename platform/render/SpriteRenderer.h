#pragma once
// A sprite drawn in world units (its pixelsPerUnit) about its pivot, for games played in world space.
#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Reflect.h"
#include "platform/render/DrawList.h"
#include "platform/resources/SpriteField.h"

namespace engine {

class SpriteRenderer : public Component, public Renderable, public Inspectable {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    int order = 0;  // "sortingOrder" in scene data

    // The sprite's rectangle in the node's local space (world units, pivot at the origin).
    Rect localBounds() const;

    void draw(DrawList& list, const Affine& toScreen) override;
    int sortingOrder() const override { return order; }
    void inspect(nlohmann::json& node) const override;
    static void describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace engine
