/*
 * Turns the scene's node trees into draw commands. For a frame, gather() splits the active nodes
 * into a flat list of world renderables and a list of canvas roots, both in hierarchy order; each
 * list is then sorted, and the canvases are walked by drawTree(). The ahead pass is a separate
 * walk that needs neither sorting nor a camera.
 */
#include "platform/render/RenderWalker.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {

struct WorldItem {
    Renderable* renderable;
    int order;
};

struct CanvasItem {
    Node* node;
    int order;
};

bool drawsNow(const Component& c) { return c.alive() && c.enabled(); }

CanvasRoot* canvasOf(const Node& n) {
    for (auto& c : n.components())
        if (auto* root = dynamic_cast<CanvasRoot*>(c.get()); root && drawsNow(*c)) return root;
    return nullptr;
}

// Depth first over active nodes: world renderables are gathered, canvases are set aside whole.
void gather(Node& n, std::vector<WorldItem>& world, std::vector<CanvasItem>& canvases) {
    if (!n.activeSelf() || !n.alive()) return;
    if (CanvasRoot* canvas = canvasOf(n)) {
        canvases.push_back({&n, canvas->sortOrder()});
        // Stopping here keeps what lies below the canvas out of the world list. A canvas nested in
        // it is drawn in its place in the tree, its own sortOrder unused.
        return;
    }
    for (auto& c : n.components())
        if (auto* r = dynamic_cast<Renderable*>(c.get()); r && drawsNow(*c)) world.push_back({r, r->sortingOrder()});
    for (auto& child : n.children()) gather(*child, world, canvases);
}

void drawTree(Node& n, DrawList& out, const Affine& identity) {
    if (!n.activeSelf() || !n.alive()) return;
    std::vector<Renderable*> drawn;
    for (auto& c : n.components())
        if (auto* r = dynamic_cast<Renderable*>(c.get()); r && drawsNow(*c)) {
            r->draw(out, identity);
            drawn.push_back(r);
        }
    for (auto& child : n.children()) drawTree(*child, out, identity);
    // Last drawn closes first, so scopes opened by two components of one node nest properly:
    // opened A, B, closed B, A.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) (*it)->drawAfterChildren(out);
}

void drawAhead(Node& n, DrawList& out) {
    // activeSelf is not checked, unlike in the other walks, so the texts of a closed panel are
    // reached; disabled components are still skipped.
    if (!n.alive()) return;
    for (auto& c : n.components())
        if (auto* r = dynamic_cast<Renderable*>(c.get()); r && drawsNow(*c)) r->drawAhead(out);
    for (auto& child : n.children()) drawAhead(*child, out);
}

}  // namespace

void RenderWalker::collectAhead(const SceneManager& scenes, DrawList& out) {
    for (Node* root : scenes.roots()) drawAhead(*root, out);
}

void RenderWalker::collect(const SceneManager& scenes, DrawList& out) {
    std::vector<WorldItem> world;
    std::vector<CanvasItem> canvases;
    for (Node* root : scenes.roots()) gather(*root, world, canvases);

    // Without a main camera the world items are skipped, while canvases still draw.
    if (Camera* camera = Camera::main()) {
        // The sort must be stable: equal orders keep the hierarchy order in which they were
        // gathered.
        std::stable_sort(world.begin(), world.end(), [](auto& a, auto& b) { return a.order < b.order; });
        Affine toScreen = camera->worldToScreen();
        for (auto& item : world) {
            item.renderable->draw(out, toScreen);
            item.renderable->drawAfterChildren(out);
        }
    }

    std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& canvas : canvases) drawTree(*canvas.node, out, Affine{});
}

}  // namespace engine
