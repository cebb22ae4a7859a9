#pragma once
// Scenes by name. A load requested during a frame is applied after the frame: the old scene's
// objects are destroyed, the new scene is built by the scene builder and activated (in a browser page,
// only once the files the scene reads are in: AssetArrival).
// Objects marked to survive scene loads live under a root of their own.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Node.h"

namespace engine {

class SceneManager {
public:
    // Builds the named scene's roots under the given (inactive) root; false if there is no such scene.
    using Builder = std::function<bool(const std::string& name, Node& root)>;

    // Told the name of a scene that could not be built (the player stays in the active scene).
    using LoadFailed = std::function<void(const std::string& name)>;

    SceneManager();
    void setBuilder(Builder builder) { builder_ = std::move(builder); }
    void setLoadFailedHandler(LoadFailed handler) { loadFailed_ = std::move(handler); }

    void load(std::string name) { pending_ = std::move(name); }
    bool loadPending() const { return pending_.has_value(); }
    const std::string& activeName() const { return active_; }
    // Applies a pending load now; returns whether a scene was switched. Called by the engine after the frame.
    bool applyPending();

    Node& sceneRoot() { return *sceneRoot_; }
    Node& persistentRoot() { return *persistentRoot_; }
    // Moves a root object of the scene to the objects that survive scene loads.
    void keepAcrossLoads(Node& node);
    // The roots of the loaded scene, then those of the surviving objects.
    std::vector<Node*> roots() const;
    // Finds "Canvas/LevelPnl" among the roots (the first name is a root's name).
    Node* findPath(std::string_view path) const;
    // First active node with this name anywhere (depth first over roots()).
    Node* findByName(std::string_view name, bool includeInactive = false) const;

    // Frees every object (used when the engine shuts down).
    void clear();

private:
    Builder builder_;
    LoadFailed loadFailed_;
    std::optional<std::string> pending_;
    std::string active_;
    std::unique_ptr<Node> sceneRoot_;
    std::unique_ptr<Node> persistentRoot_;
};

}  // namespace engine
