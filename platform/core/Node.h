#pragma once
// A node of the scene graph: name, tag, active flag, ordered children, transform, optional UI rectangle
// and the components it owns.
//
// Coordinates: world space is y up. UI nodes under a canvas live in canvas pixels (the 1080 x 1920
// reference, origin bottom left); nodes outside a canvas live in world units seen by the main camera.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

class Component;

// The UI rectangle of a node: anchors and pivot are fractions of the parent's rectangle.
struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};
};

class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // A detached node tree, owned by the caller until it is adopted by a parent.
    static std::unique_ptr<Node> create(std::string name = "Node") { return std::make_unique<Node>(std::move(name)); }

    LifeToken& lifeToken() { return life_; }
    bool alive() const { return life_.alive() && !destroyed_; }

    // --- identity
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer = 0;

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // --- hierarchy. parent() is null for the roots of a scene.
    Node* parent() const { return parent_ && !parent_->worldRoot_ ? parent_ : nullptr; }
    size_t childCount() const { return children_.size(); }
    Node* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* root();
    // Creates a child node at the end of the children.
    Node* addChild(std::string name);
    // Takes ownership of a detached tree; returns it.
    Node* adopt(std::unique_ptr<Node> child, bool worldPositionStays = false);
    // Moves this node under another parent (null: the root of its scene), keeping world placement or local values.
    void setParent(Node* newParent, bool worldPositionStays = true);
    // Detaches from the parent and hands over ownership (used by deferred destroy and scene moves).
    std::unique_ptr<Node> detach();
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(int(parentList().size()) - 1); }
    // "A/B/C" below this node, by names.
    Node* find(std::string_view path) const;
    // Depth-first search of the first descendant with that name.
    Node* findDeep(std::string_view name) const;
    bool isChildOf(const Node* ancestor) const;
    // "Canvas/LevelPnl/Grid" from the scene root.
    std::string path() const;

    // --- transform
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    Vec3 position() const;
    void setPosition(Vec3 p);
    Vec3 localEulerAngles() const { return euler_; }
    void setLocalEulerAngles(Vec3 e) { euler_ = e; placementChanged(); }
    Vec3 eulerAngles() const;  // world; only z composes through parents, x and y are this node's
    void setEulerAngles(Vec3 e);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; placementChanged(); }
    Vec3 lossyScale() const;
    Affine localMatrix() const;    // local space to parent space
    // The same when the parent's size is already known (walks down the tree pass it along).
    Affine localMatrixWithin(Vec2 parentSize) const;
    Affine localToWorld() const;   // local space to world space
    // Grows with every change to any node's placement (position, turn, scale, rectangle, parent):
    // a cache of world placements (the physics world's) looks again only when it has moved.
    static uint64_t placementsVersion() { return placementsVersion_; }
    // Whether this node's world placement may have changed after placementsVersion() was `version`
    // (it or a node above it was placed since).
    bool placedSince(uint64_t version) const {
        for (const Node* n = this; n; n = n->parent_)
            if (n->placementStamp_ > version) return true;
        return false;
    }
    Affine worldToLocal() const { return localToWorld().inverse(); }
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }

    // --- UI rectangle
    bool hasRect() const { return hasRect_; }
    void enableRect() { hasRect_ = true; placementChanged(); }
    RectData& rectData() { hasRect_ = true; placementChanged(); return rect_; }  // counts as a change
    const RectData& rectData() const { return rect_; }
    Vec2 anchoredPosition() const { return rect_.anchoredPosition; }
    void setAnchoredPosition(Vec2 p) { hasRect_ = true; rect_.anchoredPosition = p; placementChanged(); }
    Vec2 sizeDelta() const { return rect_.sizeDelta; }
    void setSizeDelta(Vec2 s) { hasRect_ = true; rect_.sizeDelta = s; placementChanged(); }
    void setAnchors(Vec2 min, Vec2 max) { hasRect_ = true; rect_.anchorMin = min; rect_.anchorMax = max; placementChanged(); }
    void setPivot(Vec2 p) { hasRect_ = true; rect_.pivot = p; placementChanged(); }
    // Fill the parent: anchors 0..1, no size delta, centred.
    void stretchToParent();
    Vec2 size() const;              // the rectangle's actual size
    Vec2 sizeWithin(Vec2 parentSize) const;  // the same when the parent's size is known
    Rect localRect() const;         // in own local space, pivot at origin
    Rect rectInParentSpace() const; // the same rectangle placed in the parent's space
    void worldCorners(Vec2 out[4]) const;  // bottom left, top left, top right, bottom right
    Rect worldBounds() const;       // axis-aligned bounds of the corners

    // --- components
    template <class T, class... Args>
    T* add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // Adds an already made component (the scene loader uses this).
    Component* addComponent(std::unique_ptr<Component> component);
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !componentDestroyed(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !componentDestroyed(*c)) out.push_back(t);
        return out;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = get<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getAll<T>()) out.push_back(t);
        for (auto& ch : children_) ch->getAllInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getInParent() const {
        for (const Node* n = this; n; n = n->parent())
            if (T* t = n->get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or removed, so callers can cache what they found.
    uint32_t componentsVersion() const { return componentsVersion_; }

    // --- engine internals
    bool isWorldRoot() const { return worldRoot_; }
    void markWorldRoot() { worldRoot_ = true; }
    bool destroyPending() const { return destroyPending_; }
    void markDestroyPending() { destroyPending_ = true; }
    // Runs onDisable / onDestroy of every component below, children first, and kills every handle.
    void destroyNow();
    // Removes a component that was destroyed (deferred destroy calls this).
    void eraseComponent(Component* c);

private:
    friend class Component;
    Component* attach(std::unique_ptr<Component> c);
    static bool componentDestroyed(const Component& c);
    std::vector<std::unique_ptr<Node>>& parentList() const;
    void propagateActive(bool nowActive);
    Vec2 parentRectSize() const;
    Vec2 anchorReference() const;  // where anchoredPosition (0,0) sits in parent space
    Vec2 anchorReferenceWithin(Vec2 parentSize) const;
    bool parentHasRect() const;

    void placementChanged() { placementStamp_ = ++placementsVersion_; }
    static inline uint64_t placementsVersion_ = 0;
    uint64_t placementStamp_ = 0;  // placementsVersion() at this node's last own change

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool worldRoot_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t componentsVersion_ = 0;
    Vec3 position_;  // local position for nodes without a rect in a rect parent
    Vec3 euler_;
    Vec3 scale_ = Vec3::one();
    bool hasRect_ = false;
    RectData rect_;
    LifeToken life_;
};

}  // namespace engine
