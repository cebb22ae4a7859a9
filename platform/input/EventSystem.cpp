/*
 * Turns pointer presses, moves and releases into calls on component handler interfaces, found by
 * walking up the node tree from whatever a raycast hits. processInput feeds the frame's events to
 * handle, which keeps one PointerState per pointer id from its down to its up. A move or release
 * for an id without an entry is dropped, so hover does not follow a mouse whose button is up. The
 * press stores its targets as weak references that later moves and the release read back, so a
 * target destroyed between events is no longer called.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace engine {

namespace {

// A disabled handler does not count, so handlerUp climbs past a node whose matching components are
// all switched off and may settle on an ancestor.
template <class H>
bool handles(const Node& n) {
    for (auto& c : n.components())
        if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The nearest node from `from` up the hierarchy with an enabled component that handles H.
template <class H>
Node* handlerUp(Node* from) {
    for (Node* n = from; n; n = n->parent())
        if (n->alive() && handles<H>(*n)) return n;
    return nullptr;
}

// Runs `call` on every enabled component of the node that handles H. Handlers may add, remove or
// destroy components meanwhile, so the list is taken first.
template <class H, class F>
void execute(Node* n, F call) {
    if (!n || !n->alive()) return;
    std::vector<Weak<Component>> list;
    for (auto& c : n->components())
        if (dynamic_cast<H*>(c.get())) list.emplace_back(c.get());
    for (auto& w : list) {
        Component* c = w.get();
        // Checked at the component's own turn, since a handler called earlier in this loop may
        // have destroyed it or switched it off.
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<H*>(c));
    }
}
}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    Engine* e = Engine::current();
    return e ? e->find<EventSystem>() : nullptr;
}

void EventSystem::processInput(Engine& engine) {
    for (const InputEvent& e : engine.input().frameEvents()) handle(e);
}

void EventSystem::handle(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown: {
            PointerState& s = pointers_[e.pointerId];
            // `hovered` is left as it is: should a second down arrive without an up between,
            // updateHover can still send exits to the nodes entered before.
            s.data = {};
            s.data.pointerId = e.pointerId;
            pointerDown(s, e.position);
            break;
        }
        case InputEvent::Type::PointerMove:
            if (auto it = pointers_.find(e.pointerId); it != pointers_.end()) pointerMove(it->second, e.position);
            break;
        case InputEvent::Type::PointerUp:
            if (auto it = pointers_.find(e.pointerId); it != pointers_.end()) {
                pointerUp(it->second, e.position);
                pointers_.erase(e.pointerId);
            }
            break;
        default:
            break;
    }
}

Node* EventSystem::raycast(Vec2 p, PassOver passOver) {
    RaycastHit hit;
    if (ui_ && ui_->raycast(p, hit, passOver)) return hit.node;
    RaycastHit best;
    bool found = false;
    for (Raycaster* r : raycasters_) {
        RaycastHit h;
        // The comparison is strict, so at equal depth the raycaster added first keeps the hit.
        if (r->raycast(p, h, passOver) && h.node && (!found || h.depth < best.depth)) {
            best = h;
            found = true;
        }
    }
    return found ? best.node : nullptr;
}

bool EventSystem::isPointerOverUi(Vec2 p) {
    RaycastHit hit;
    return ui_ && ui_->raycast(p, hit, {});
}

Node* EventSystem::dropTarget(Vec2 p) {
    // Bounded: a pile of loose things is a few deep; a deeper one keeps the drop from reaching beneath.
    constexpr size_t maxLoose = 8;
    std::vector<Node*> loose;
    for (Node* hit = raycast(p); hit; hit = raycast(p, loose)) {
        if (Node* drop = handlerUp<IDropHandler>(hit)) return drop;
        Node* thing = handlerUp<IDragHandler>(hit);
        // A hit with no drag handler above it blocks what lies beneath. Up to eight loose things
        // are passed over: the ninth raycast may still find a drop handler, but a ninth loose
        // thing ends the search.
        if (!thing || loose.size() == maxLoose) return nullptr;
        loose.push_back(thing);
    }
    return nullptr;
}

// The result points into the map entry, so it must not be kept beyond the pointer's release, which
// erases that entry.
const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::updateHover(PointerState& s, Node* target) {
    std::vector<Node*> chain;
    for (Node* n = target; n; n = n->parent()) chain.push_back(n);
    auto inChain = [&](Node* n) { return std::find(chain.begin(), chain.end(), n) != chain.end(); };
    PointerEventData& d = s.data;
    // Old and new chains are compared so that shared ancestors hear nothing: going from button A
    // to button B in one panel sends exit to A and enter to B, but neither to the panel. Both
    // passes run from the innermost node outwards.
    auto previous = s.hovered;
    s.hovered.assign(chain.begin(), chain.end());
    d.pointerEnter.reset(target);
    for (auto& w : previous)
        if (Node* n = w.get(); n && !inChain(n)) execute<IPointerExitHandler>(n, [&](auto& h) { h.onPointerExit(d); });
    for (Node* n : chain)
        if (!std::any_of(previous.begin(), previous.end(), [&](auto& w) { return w.get() == n; }))
            execute<IPointerEnterHandler>(n, [&](auto& h) { h.onPointerEnter(d); });
}

void EventSystem::pointerDown(PointerState& s, Vec2 position) {
    PointerEventData& d = s.data;
    d.position = d.pressPosition = position;
    d.delta = {};
    Node* hit = raycast(position);
    updateHover(s, hit);

    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    d.rawPointerPress.reset(hit);
    Node* pressed = handlerUp<IPointerDownHandler>(hit);
    if (!pressed) pressed = handlerUp<IPointerClickHandler>(hit);
    d.pointerPress.reset(pressed);
    // Pressing where nothing handles a press clears the selection. It is set before the handlers
    // run, so one that calls setSelected has the last word.
    selected_.reset(pressed);
    d.pointerDrag.reset(handlerUp<IDragHandler>(hit));
    execute<IPointerDownHandler>(pressed, [&](auto& h) { h.onPointerDown(d); });
    execute<IInitializePotentialDragHandler>(d.pointerDrag.get(), [&](auto& h) { h.onInitializePotentialDrag(d); });
}

void EventSystem::pointerMove(PointerState& s, Vec2 position) {
    PointerEventData& d = s.data;
    d.delta = position - d.position;
    d.position = position;
    updateHover(s, raycast(position));

    Node* dragged = d.pointerDrag.get();
    if (!dragged) return;
    // Measured straight from the press point, not along the path: at the default threshold of 10,
    // a press at (100, 100) becomes a drag at (106, 108). Once begun, the drag goes on even if the
    // pointer returns.
    if (!d.dragging && Vec2::distance(d.pressPosition, position) >= dragThreshold) {
        execute<IBeginDragHandler>(dragged, [&](auto& h) { h.onBeginDrag(d); });
        // Set after the call, so onBeginDrag still sees `dragging` as false.
        d.dragging = true;
        // Dragging something else than what was pressed (a scroll view under a button) cancels the press.
        if (Node* pressed = d.pointerPress.get(); pressed && pressed != dragged) {
            execute<IPointerUpHandler>(pressed, [&](auto& h) { h.onPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress.reset();
            d.rawPointerPress.reset();
        }
    }
    // The target is read again because onBeginDrag may have destroyed it. The move that begins a
    // drag also delivers the first onDrag.
    if (d.dragging) execute<IDragHandler>(d.pointerDrag.get(), [&](auto& h) { h.onDrag(d); });
}

void EventSystem::pointerUp(PointerState& s, Vec2 position) {
    PointerEventData& d = s.data;
    d.delta = position - d.position;
    d.position = position;
    // What lies under the pointer is decided before anyone hears the release (the held item turns
    // solid again in its pointer up).
    Node* under = raycast(position);
    Node* drop = d.dragging ? dropTarget(position) : nullptr;

    Node* pressed = d.pointerPress.get();
    execute<IPointerUpHandler>(pressed, [&](auto& h) { h.onPointerUp(d); });
    // An element that was both pressed and dragged stays eligible, so it is clicked after its drag
    // too if the release lands on it.
    if (pressed && d.eligibleForClick && handlerUp<IPointerClickHandler>(under) == pressed) {
        ++d.clickCount;
        execute<IPointerClickHandler>(pressed, [&](auto& h) { h.onPointerClick(d); });
    }
    if (d.dragging) {
        execute<IDropHandler>(drop, [&](auto& h) { h.onDrop(d); });
        execute<IEndDragHandler>(d.pointerDrag.get(), [&](auto& h) { h.onEndDrag(d); });
    }
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.pointerDrag.reset();
    d.rawPointerPress.reset();
    // Comes after the press and drag targets are cleared, so exit handlers no longer see a held
    // item.
    updateHover(s, nullptr);
}

}  // namespace engine
