/*
 * Keeps the list of enabled canvases and gives out the outermost ones in draw order. onEnable and
 * onDisable add and remove the canvas, and inDrawOrder filters and sorts a fresh copy on each
 * call. Enabling also puts the node back on the reference rectangle.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

namespace {
// The static list is built on first use, so it does not depend on the order of static
// initialisation. It holds plain pointers, which onDisable has to take out.
std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}

// Sibling indices from the world root down: compares hierarchy order. Objects that survive scene
// loads come after the scene's.
std::vector<int> hierarchyKey(const Node& n) {
    std::vector<int> key;
    const Node* top = &n;
    for (const Node* p = &n; p; p = p->parent()) {
        key.push_back(p->siblingIndex());
        top = p;
    }
    Engine* e = Engine::current();
    // Pushed last, this flag comes first after the reverse and so outweighs the sibling indices.
    // The second child of the first scene root gets {0, 0, 1}.
    key.push_back(e && top->isChildOf(&e->scenes().persistentRoot()) ? 1 : 0);
    std::reverse(key.begin(), key.end());
    return key;
}
}  // namespace

void Canvas::awake() { fitReference(); }

void Canvas::onEnable() {
    fitReference();
    enabledCanvases().push_back(this);
}

void Canvas::onDisable() { std::erase(enabledCanvases(), this); }

void Canvas::fitReference() {
    Node& n = node();
    // The search starts at the parent, so this canvas cannot find itself.
    if (n.parent() && n.parent()->getInParent<Canvas>()) return;
    RectData& r = n.rectData();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {kWidth, kHeight};
    // Under a parent the world position is set, so the parent's own offset does not shift the
    // canvas. Both branches keep z.
    if (n.parent()) n.setPosition({kWidth / 2, kHeight / 2, n.position().z});
    else n.setLocalPosition({kWidth / 2, kHeight / 2, n.localPosition().z});
    n.setLocalEulerAngles({});
    n.setLocalScale(Vec3::one());
}

Canvas* Canvas::of(const Node& node) { return node.getInParent<Canvas>(); }

std::vector<Canvas*> Canvas::inDrawOrder() {
    struct Entry {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (Canvas* c : enabledCanvases()) {
        const Node* parent = c->node().parent();
        if (parent && parent->getInParent<Canvas>()) continue;  // drawn as part of its enclosing canvas
        if (!c->node().alive()) continue;
        entries.push_back({c, {}});
    }
    if (entries.size() > 1)
        for (auto& e : entries) e.key = hierarchyKey(e.canvas->node());
    // Lower sortingOrder comes first; ties compare the keys number by number, and a canvas that is
    // still equal keeps its place in the enabled list.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

void Canvas::describe(TypeBuilder<Canvas>& t) { t.field("sortOrder", &Canvas::sortingOrder); }

ENGINE_REGISTER_COMPONENT(Canvas)

}  // namespace engine
