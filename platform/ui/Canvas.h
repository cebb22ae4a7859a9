#pragma once
// The root of a screen-space UI tree. Its node is the 1080 x 1920 reference rectangle centred at
// (540, 960), so everything below it is in canvas pixels; the host letterboxes the canvas on the
// real screen. Canvases draw in ascending sortOrder, then in hierarchy order.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/render/DrawList.h"

namespace engine {

class Canvas : public Component, public CanvasRoot {
    ENGINE_COMPONENT(Canvas)
public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;

    int sortingOrder = 0;  // "sortOrder" in scene data
    int sortOrder() const override { return sortingOrder; }

    // Enabled canvases that are not inside another canvas, in draw order (the last is on top).
    static std::vector<Canvas*> inDrawOrder();
    // The canvas above a node (null for world objects).
    static Canvas* of(const Node& node);

    // Puts the node on the reference rectangle (a nested canvas keeps its own rectangle).
    void fitReference();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(TypeBuilder<Canvas>& t);
};

}  // namespace engine
