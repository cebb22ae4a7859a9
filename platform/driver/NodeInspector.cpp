/*
 * Turns a node into the JSON the driver reports. describe gathers the node's own facts, its bounds
 * and its pivot, then lets each living Inspectable component add more; describeTree repeats that
 * down the children. The geometry is worked out in canvas pixels first, passing through the main
 * camera when no canvas lies above the node, and is converted to driver pixels last. No state is
 * kept between calls.
 */
#include "platform/driver/NodeInspector.h"

#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/driver/DriverSpace.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

// Walks from the node itself up to the root, so a node that carries the CanvasRoot counts as under
// it. Components no longer alive are passed over.
static bool underCanvas(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        for (auto& c : n->components())
            if (c->alive() && dynamic_cast<const CanvasRoot*>(c.get())) return true;
    return false;
}

Rect NodeInspector::screenRect(const Node& node) { return driverFromCanvas(canvasRect(node)); }

Rect NodeInspector::canvasRect(const Node& node) {
    Vec2 corners[4];
    if (node.hasRect()) {
        node.worldCorners(corners);
    } else if (const auto* sprite = node.get<SpriteRenderer>()) {
        // A world picture covers its sprite's rectangle.
        Rect b = sprite->localBounds();
        Affine m = node.localToWorld();
        // Each corner is transformed separately because a rotated node's picture is no longer
        // parallel to the axes.
        corners[0] = m.apply({b.x, b.y});
        corners[1] = m.apply({b.x, b.y + b.h});
        corners[2] = m.apply({b.x + b.w, b.y + b.h});
        corners[3] = m.apply({b.x + b.w, b.y});
    } else {
        // With neither a rectangle nor a sprite the node shrinks to a point, so its bounds have
        // zero width and height.
        Vec2 p = node.position().xy();
        for (auto& c : corners) c = p;
    }
    if (!underCanvas(node))  // world units, as the main camera shows them
        if (const Camera* camera = Camera::main())
            for (auto& c : corners) c = camera->worldToScreenPoint(c);
    // The smallest upright box round the four corners: a 2 x 2 square turned by 45 degrees reports
    // about 2.83 x 2.83.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (auto& c : corners) {
        minX = std::min(minX, c.x); maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y); maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 NodeInspector::screenPivot(const Node& node) {
    Vec2 p = node.position().xy();
    if (!underCanvas(node))
        if (const Camera* camera = Camera::main()) p = camera->worldToScreenPoint(p);
    Rect r = driverFromCanvas({p.x, p.y, 0, 0});
    return {r.x, r.y};
}

nlohmann::ordered_json NodeInspector::describe(const Node& node) {
    Rect r = screenRect(node);
    Vec2 pivot = screenPivot(node);
    nlohmann::ordered_json j{{"path", node.path()},
                             {"name", node.name()},
                             {"tag", node.tag()},
                             {"active", node.activeInHierarchy()},
                             {"rect", {r.x, r.y, r.w, r.h}},
                             {"pivot", {pivot.x, pivot.y}},
                             {"angle", wrapDegrees(node.eulerAngles().z)}};
    nlohmann::json facts = nlohmann::json::object();  // what the components tell: "text", "sprite", "onClick"
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (auto& c : node.components()) {
        if (!c->alive()) continue;
        components.push_back(c->typeName());
        if (auto* inspectable = dynamic_cast<const Inspectable*>(c.get())) inspectable->inspect(facts);
    }
    // A fact whose key is already in j replaces that value but keeps its place in the order.
    // "components" is set afterwards, so it wins over a fact of that name.
    for (auto& [key, value] : facts.items()) j[key] = value;
    j["components"] = std::move(components);
    return j;
}

nlohmann::ordered_json NodeInspector::describeTree(const Node& node) {
    nlohmann::ordered_json j = describe(node);
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    // A dead child is left out with its whole subtree; an inactive one stays and shows "active" as
    // false.
    for (auto& c : node.children())
        if (c->alive()) children.push_back(describeTree(*c));
    j["children"] = std::move(children);
    return j;
}

}  // namespace engine
