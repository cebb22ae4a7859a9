/*
 * Keeps a tree in which each parent owns its children and components, and derives world placement
 * by walking up the parents whenever it is asked for. Activity depends on the whole chain up to a
 * world root, so operations that can change it compare activeInHierarchy before and after and let
 * propagateActive tell the components. Moves also stamp the node through placementChanged, which
 * placedSince reads. For nodes with a rectangle under a parent with one, the local position is
 * computed from anchors and anchoredPosition rather than stored. Teardown with callbacks goes
 * through destroyNow; the destructor alone runs none.
 */
#include "platform/core/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children and components go with the node; handles die with their tokens.
    for (auto& c : components_) c->life_.kill();
}

// Every node up to and including the world root must have its own flag set. The root's flag is
// tested before worldRoot_ is accepted, so switching off a world root switches off all below it.
bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->activeSelf_) return false;
        if (n->worldRoot_) return true;
    }
    return false;  // a detached tree is not in the world
}

// Stops at the topmost node below a world root, because parent() reports a world root as null.
Node* Node::root() {
    Node* n = this;
    while (n->parent()) n = n->parent();
    return n;
}

// The flags and parent links must already hold their new state when this is called, since it only
// brings the components in line with them.
void Node::propagateActive(bool nowActive) {
    if (nowActive) {
        // Every component of the subtree is awake before any is enabled, so references made in
        // awake are in place when onEnable runs.
        std::vector<Node*> order;
        // Children are pushed in reverse so that they pop in sibling order, which makes the list
        // parents first, then each subtree in turn. Branches that are switched off themselves are
        // left out, as they stay inactive.
        std::vector<Node*> stack{this};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            order.push_back(n);
            for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it)
                if ((*it)->activeSelf_) stack.push_back(it->get());
        }
        // Loops by index and reads the size again on each turn, because an awake may add
        // components and reallocate the vector, which would break iterators.
        for (Node* n : order)
            for (size_t i = 0; i < n->components_.size(); ++i)
                if (!n->components_[i]->awoken_ && !n->components_[i]->destroyed_) n->components_[i]->runAwake();
        for (Node* n : order)
            for (size_t i = 0; i < n->components_.size(); ++i) n->components_[i]->refreshEnabled();
    } else {
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->refreshEnabled();
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->activeSelf_) children_[i]->propagateActive(false);
    }
}

// Under an inactive parent only the flag changes; components hear nothing until the chain above
// becomes active.
void Node::setActive(bool active) {
    if (active == activeSelf_) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) propagateActive(now);
}

Node* Node::addChild(std::string name) { return adopt(create(std::move(name))); }

// The child must not be null or still sit in another parent's list. World values are read before
// the link changes, because afterwards the same getters would include the new parents.
Node* Node::adopt(std::unique_ptr<Node> child, bool worldPositionStays) {
    Node* raw = child.get();
    Vec3 worldPos, worldEuler, worldScale;
    if (worldPositionStays) {
        worldPos = raw->position();
        worldEuler = raw->eulerAngles();
        worldScale = raw->lossyScale();
    }
    bool was = raw->activeInHierarchy();
    raw->parent_ = this;
    // Only the moved node is stamped; its descendants are covered because placedSince looks up
    // through all their ancestors.
    raw->placementChanged();
    children_.push_back(std::move(child));
    if (worldPositionStays) {
        raw->setPosition(worldPos);
        raw->setEulerAngles(worldEuler);
        Vec3 ps = raw->parent() ? raw->parent()->lossyScale() : Vec3::one();
        // Dividing by the parent's world scale restores the size: world 2 under a parent of 4
        // gives local 0.5. Where the parent's scale is 0 no local value can do that, so the world
        // value is stored as it is.
        raw->setLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                            ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
    }
    bool now = raw->activeInHierarchy();
    if (was != now) raw->propagateActive(now);
    return raw;
}

// Nodes without a parent share one static empty list, so callers can loop without a null check.
// Nothing may ever be inserted into it.
std::vector<std::unique_ptr<Node>>& Node::parentList() const {
    static std::vector<std::unique_ptr<Node>> none;
    return parent_ ? parent_->children_ : none;
}

// Returns null when there is no parent. Otherwise the caller becomes the owner, and dropping the
// result deletes the whole subtree.
std::unique_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    bool was = activeInHierarchy();
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    placementChanged();
    // Runs after the link is cut, so that components see the tree as inactive while they refresh.
    if (was) propagateActive(false);
    return self;
}

void Node::setParent(Node* newParent, bool worldPositionStays) {
    Node* target = newParent;
    if (!target) {
        // The root of this node's world (scene or surviving objects).
        Node* n = parent_;
        while (n && !n->worldRoot_) n = n->parent_;
        target = n;
    }
    if (!target || target == parent_) {
        if (target == parent_) return;
        return;
    }
    if (target == this || target->isChildOf(this)) return;  // a node cannot go below itself
    Vec3 worldPos = position(), worldEuler = eulerAngles(), worldScale = lossyScale();
    bool was = activeInHierarchy();
    auto& list = parent_ ? parent_->children_ : parentList();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    // A detached node is in no list, and its unique_ptr is held elsewhere, so it cannot be moved
    // from here; such a tree enters through adopt.
    if (it == list.end()) return;
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    parent_ = target;
    placementChanged();
    target->children_.push_back(std::move(self));
    if (worldPositionStays) {
        setPosition(worldPos);
        setEulerAngles(worldEuler);
        Vec3 ps = parent() ? parent()->lossyScale() : Vec3::one();
        scale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                  ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    bool now = activeInHierarchy();
    if (was != now) propagateActive(now);
}

int Node::siblingIndex() const {
    auto& list = parentList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return 0;
}

void Node::setSiblingIndex(int index) {
    auto& list = parentList();
    int from = siblingIndex();
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (list.empty()) return;
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (from == index) return;
    auto self = std::move(list[from]);
    // The index is the final position, counted after removal: moving A to 2 in A, B, C, D leaves
    // B, C, D and then gives B, C, A, D.
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

// An empty path gives this node itself. At each level the first living child with the name is
// taken, without trying a later sibling of the same name if the rest of the path fails.
Node* Node::find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : n->children_)
            if (c->name_ == part && !c->destroyed_) { next = c.get(); break; }
        n = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

// A child's whole subtree is searched before its next sibling, so a deep match can win over a
// shallower one further along.
Node* Node::findDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name && !c->destroyed_) return c.get();
        if (Node* n = c->findDeep(name)) return n;
    }
    return nullptr;
}

bool Node::isChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

std::string Node::path() const {
    std::string p = name_;
    for (const Node* n = parent(); n; n = n->parent()) p = n->name_ + "/" + p;
    return p;
}

// --- transform

Vec2 Node::parentRectSize() const {
    const Node* p = parent();
    return p && p->hasRect_ ? p->size() : Vec2{};
}

// Climbs recursively until a parent without a rectangle, where sizeDelta is the size itself.
Vec2 Node::size() const {
    const Node* p = parent();
    if (!p || !p->hasRect_) return rect_.sizeDelta;
    return sizeWithin(p->size());
}

Vec2 Node::sizeWithin(Vec2 ps) const {
    if (!parentHasRect()) return rect_.sizeDelta;
    // The anchors' span takes its share of the parent and sizeDelta is added. Anchors 0 to 1 in a
    // width of 1080 with sizeDelta -40 give 1040; with equal anchors sizeDelta alone counts.
    return {(rect_.anchorMax.x - rect_.anchorMin.x) * ps.x + rect_.sizeDelta.x,
            (rect_.anchorMax.y - rect_.anchorMin.y) * ps.y + rect_.sizeDelta.y};
}

Vec2 Node::anchorReference() const { return anchorReferenceWithin(parent()->size()); }

// Needs a parent, so callers check rectMode first. The parent's rectangle is laid out around its
// own pivot, then the node's pivot picks a point between the anchors: with width 1080 and parent
// pivot 0.5 the left edge is -540, and anchors 0 to 1 with pivot 0.5 give 0.
Vec2 Node::anchorReferenceWithin(Vec2 ps) const {
    Vec2 pivot = parent()->rect_.pivot;
    Rect pr{-pivot.x * ps.x, -pivot.y * ps.y, ps.x, ps.y};
    float minX = pr.x + rect_.anchorMin.x * pr.w, maxX = pr.x + rect_.anchorMax.x * pr.w;
    float minY = pr.y + rect_.anchorMin.y * pr.h, maxY = pr.y + rect_.anchorMax.y * pr.h;
    return {minX + (maxX - minX) * rect_.pivot.x, minY + (maxY - minY) * rect_.pivot.y};
}

static bool rectMode(const Node& n) { return n.hasRect() && n.parent() && n.parent()->hasRect(); }

bool Node::parentHasRect() const {
    const Node* p = parent();
    return p && p->hasRect_;
}

Vec3 Node::localPosition() const {
    if (rectMode(*this)) {
        Vec2 p = anchorReference() + rect_.anchoredPosition;
        return {p.x, p.y, position_.z};
    }
    return position_;
}

void Node::setLocalPosition(Vec3 p) {
    placementChanged();
    if (rectMode(*this)) {
        // The inverse of localPosition: the anchor point is subtracted so that reading back gives
        // p. Depth has no anchor and stays in position_.z in both modes.
        rect_.anchoredPosition = p.xy() - anchorReference();
        position_.z = p.z;
    } else {
        position_ = p;
    }
}

Affine Node::localMatrix() const { return localMatrixWithin(rectMode(*this) ? parent()->size() : Vec2{}); }

Affine Node::localMatrixWithin(Vec2 parentSize) const {
    Vec2 lp = rectMode(*this) ? anchorReferenceWithin(parentSize) + rect_.anchoredPosition : position_.xy();
    // Most nodes are not turned at all: skip the trigonometry (tweens and hit tests ask often).
    float sx = euler_.y == 0 ? scale_.x : scale_.x * std::cos(euler_.y * kDeg2Rad);
    // In a flat view a turn about x only shortens the height: 60 degrees halves it, and past 90
    // degrees the cosine is negative and mirrors the node.
    float sy = euler_.x == 0 ? scale_.y : scale_.y * std::cos(euler_.x * kDeg2Rad);
    if (euler_.z == 0) return {sx, 0, 0, sy, lp.x, lp.y};
    return Affine::trs(lp, euler_.z, {sx, sy});
}

Affine Node::localToWorld() const {
    Affine m = localMatrix();
    for (const Node* n = parent(); n; n = n->parent()) m = n->localMatrix() * m;
    return m;
}

// Depth is a plain sum of the z values up the chain; parents' scale and rotation do not affect it.
Vec3 Node::position() const {
    Vec2 p = localToWorld().apply({0, 0});
    float z = position_.z;
    for (const Node* n = parent(); n; n = n->parent()) z += n->position_.z;
    return {p.x, p.y, z};
}

void Node::setPosition(Vec3 p) {
    const Node* par = parent();
    if (!par) {
        setLocalPosition(p);
        return;
    }
    // If a parent is scaled to zero the inverse is the identity, and the world x and y are then
    // used as local ones.
    Vec2 local = par->worldToLocal().apply(p.xy());
    float pz = 0;  // the parent's world z, without walking its matrices a second time
    for (const Node* n = par; n; n = n->parent()) pz += n->position_.z;
    setLocalPosition({local.x, local.y, p.z - pz});
}

Vec3 Node::eulerAngles() const {
    float z = euler_.z;
    for (const Node* n = parent(); n; n = n->parent()) z += n->euler_.z;
    return {euler_.x, euler_.y, z};
}

void Node::setEulerAngles(Vec3 e) {
    float pz = 0;
    for (const Node* n = parent(); n; n = n->parent()) pz += n->euler_.z;
    // Only z is shared with the parents: a world turn of 90 under parents adding up to 30 is
    // stored as 60.
    euler_ = {e.x, e.y, e.z - pz};
    placementChanged();
}

Vec3 Node::lossyScale() const {
    Vec3 s = scale_;
    for (const Node* n = parent(); n; n = n->parent()) s = {s.x * n->scale_.x, s.y * n->scale_.y, s.z * n->scale_.z};
    return s;
}

void Node::stretchToParent() {
    placementChanged();
    hasRect_ = true;
    rect_.anchorMin = {0, 0};
    rect_.anchorMax = {1, 1};
    rect_.sizeDelta = {0, 0};
    rect_.anchoredPosition = {0, 0};
    rect_.pivot = {0.5f, 0.5f};
}

Rect Node::localRect() const {
    Vec2 s = size();
    return {-rect_.pivot.x * s.x, -rect_.pivot.y * s.y, s.x, s.y};
}

// The node's own scale and rotation are not applied, only its position; use worldCorners where
// they matter.
Rect Node::rectInParentSpace() const {
    Rect r = localRect();
    Vec3 lp = localPosition();
    return {r.x + lp.x, r.y + lp.y, r.w, r.h};
}

void Node::worldCorners(Vec2 out[4]) const {
    Rect r = localRect();
    Affine m = localToWorld();
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x, r.y + r.h});
    out[2] = m.apply({r.x + r.w, r.y + r.h});
    out[3] = m.apply({r.x + r.w, r.y});
}

Rect Node::worldBounds() const {
    Vec2 c[4];
    worldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x); maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y); maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// --- components

Component* Node::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set before runAwake, so the component can already reach its node there. In an
    // inactive tree awake waits until propagateActive reaches the node.
    raw->node_ = this;
    components_.push_back(std::move(c));
    ++componentsVersion_;
    if (activeInHierarchy()) {
        raw->runAwake();
        raw->refreshEnabled();
    }
    return raw;
}

Component* Node::addComponent(std::unique_ptr<Component> component) { return attach(std::move(component)); }

bool Node::componentDestroyed(const Component& c) { return c.destroyed_; }

void Node::eraseComponent(Component* c) {
    std::erase_if(components_, [&](auto& p) { return p.get() == c; });
    ++componentsVersion_;
}

// Ends the life of the subtree but frees no memory: the node stays in its parent's list until it
// is detached. A second call does nothing.
void Node::destroyNow() {
    if (destroyed_) return;
    Engine* engine = Engine::current();
    if (activeInHierarchy()) propagateActive(false);
    destroyed_ = true;
    for (auto& ch : children_) ch->destroyNow();
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        c->enabled_ = false;
        // The flag is cleared before the callback, so onDisable cannot be sent twice for the same
        // enable. onDestroy goes only to components that were awoken.
        if (c->enableNotified_) { c->enableNotified_ = false; c->onDisable(); }
        if (c->awoken_) c->onDestroy();
        c->destroyed_ = true;
        // The engine is told while the component's life token is still alive; the token is killed
        // last.
        if (engine) engine->notifyDestroyed(*c);
        c->life_.kill();
    }
    if (engine) engine->notifyDestroyed(*this);
    life_.kill();
}

}  // namespace engine
