/*
 * Switches between scenes and looks up nodes in them. A requested name waits in pending_ until
 * applyPending has the builder fill a fresh, inactive root, which then replaces the current scene
 * or is thrown away. A second root for surviving objects is left alone by a switch, and lookups
 * search it after the scene's root.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/AssetArrival.h"

namespace engine {

static std::unique_ptr<Node> makeWorldRoot(const char* name) {
    auto root = Node::create(name);
    root->markWorldRoot();
    return root;
}

SceneManager::SceneManager() : sceneRoot_(makeWorldRoot("Scene")), persistentRoot_(makeWorldRoot("DontDestroyOnLoad")) {}

bool SceneManager::applyPending() {
    if (!pending_) return false;
    if (!AssetArrival::sceneReady(*pending_)) return false;  // kept until its files are in
    // The request is emptied before the builder runs, so a load requested by the builder or the
    // failure handler stays pending for a later call.
    std::string name = std::move(*pending_);
    pending_.reset();
    // Build the new scene beside the old one, switched off, so a scene that fails to build
    // leaves the player where they were.
    auto fresh = makeWorldRoot("Scene");
    fresh->setActive(false);
    if (!builder_ || !builder_(name, *fresh)) {
        Log::error("scene \"" + name + "\" could not be loaded; staying in \"" + active_ + "\"");
        fresh->destroyNow();
        if (loadFailed_) loadFailed_(name);
        return false;
    }
    sceneRoot_->destroyNow();
    sceneRoot_ = std::move(fresh);
    active_ = name;
    sceneRoot_->setActive(true);
    return true;
}

void SceneManager::keepAcrossLoads(Node& node) {
    // Climbs to the topmost parent, so passing a deep child moves its whole tree.
    Node* top = &node;
    while (top->parent()) top = top->parent();
    top->setParent(persistentRoot_.get(), true);
}

std::vector<Node*> SceneManager::roots() const {
    std::vector<Node*> out;
    for (auto& c : sceneRoot_->children())
        if (c->alive()) out.push_back(c.get());
    for (auto& c : persistentRoot_->children())
        if (c->alive()) out.push_back(c.get());
    return out;
}

Node* SceneManager::findPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Node* r : roots()) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r;
        // A miss goes on to the next root of the same name: "Canvas/LevelPnl" is still found under
        // a second "Canvas".
        if (Node* n = r->find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

static Node* findByNameIn(Node* n, std::string_view name, bool includeInactive) {
    // An inactive node hides its whole subtree, even children that are active themselves.
    if (!includeInactive && !n->activeSelf()) return nullptr;
    if (n->name() == name && n->alive()) return n;
    for (auto& c : n->children())
        if (Node* f = findByNameIn(c.get(), name, includeInactive)) return f;
    return nullptr;
}

Node* SceneManager::findByName(std::string_view name, bool includeInactive) const {
    for (Node* r : roots())
        if (Node* f = findByNameIn(r, name, includeInactive)) return f;
    return nullptr;
}

void SceneManager::clear() {
    sceneRoot_->destroyNow();
    persistentRoot_->destroyNow();
    sceneRoot_ = makeWorldRoot("Scene");
    persistentRoot_ = makeWorldRoot("DontDestroyOnLoad");
    active_.clear();
}

}  // namespace engine
