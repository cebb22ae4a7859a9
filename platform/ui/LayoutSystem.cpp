/*
 * Holds one list of layout components for the whole program and runs them in an order built afresh
 * on each pass. Sorting by depth lets a nested group read the size its ancestors have just set.
 */
#include "platform/ui/LayoutSystem.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

namespace {
std::vector<Component*>& tracked() {
    // Built on first use, so tracking does not depend on the order in which statics are set up.
    static std::vector<Component*> list;
    return list;
}

int depth(const Node& n) {
    int d = 0;
    for (const Node* p = n.parent(); p; p = p->parent()) ++d;
    return d;
}
}  // namespace

void LayoutSystem::track(Component* c) { tracked().push_back(c); }
void LayoutSystem::untrack(Component* c) { std::erase(tracked(), c); }

void LayoutSystem::layout(Engine&) { layoutNow(); }

void LayoutSystem::layoutNow() {
    for (Canvas* c : Canvas::inDrawOrder()) c->fitReference();
    struct Entry {
        Component* c;
        int depth;
        bool fitter;
    };
    std::vector<Entry> work;
    for (Component* c : tracked())
        if (c->alive() && c->isActiveAndEnabled()) work.push_back({c, depth(c->node()), dynamic_cast<ContentSizeFitter*>(c) != nullptr});
    // Parents first; on one node the fitter sizes it before its group places the children.
    std::stable_sort(work.begin(), work.end(), [](const Entry& a, const Entry& b) {
        // Depth decides first; entries equal in both keys stay in the order they were tracked.
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.fitter > b.fitter;
    });
    for (Entry& e : work) {
        // The cast below relies on everything tracked being either a fitter or a layout group.
        if (e.fitter) static_cast<ContentSizeFitter*>(e.c)->fit();
        else static_cast<LayoutGroup*>(e.c)->arrange();
    }
}

}  // namespace engine
