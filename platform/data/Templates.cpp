/*
 * Gets a detached tree, from a resource file or from a live node, and attaches it with a single
 * adopt. Both instantiate overloads end in placeUnder, which uses the active scene's root when no
 * parent is given; with no engine either, the tree is freed and null is returned.
 */
#include "platform/data/Templates.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/SubtreeCopier.h"

namespace engine {

static bool safeTemplatePath(const std::string& path) {
    return !path.empty() && path.size() < 512 && path.find('\0') == std::string::npos;
}

std::unique_ptr<Node> Templates::load(const std::string& path) {
    if (!safeTemplatePath(path)) {
        Log::error("template path \"" + path + "\" is not valid");
        return nullptr;
    }
    SceneData data = SceneLoader::loadFile("resources/" + path + ".json");
    if (!data.ok()) return nullptr;
    // loadFile applies the rules for scenes, which may have any number of roots, so the count is
    // checked here.
    if (data.roots.size() != 1) {
        Log::error("template \"" + path + "\" must hold exactly one root node");
        return nullptr;
    }
    return std::move(data.roots.front());
}

static Node* placeUnder(std::unique_ptr<Node> tree, Node* parent, bool worldPositionStays) {
    if (!parent) {
        Engine* engine = Engine::current();
        if (!engine) {
            Log::error("instantiate: no running engine to place \"" + tree->name() + "\" in");
            return nullptr;
        }
        parent = &engine->scenes().sceneRoot();
    }
    return parent->adopt(std::move(tree), worldPositionStays);
}

Node* Templates::instantiate(const std::string& path, Node* parent, bool worldPositionStays) {
    auto tree = load(path);
    return tree ? placeUnder(std::move(tree), parent, worldPositionStays) : nullptr;
}

std::unique_ptr<Node> Templates::clone(const Node& original) {
    SubtreeCopier copier;
    return copier.copy(original);
}

Node* Templates::instantiate(const Node& original, Node* parent, bool worldPositionStays) {
    auto tree = clone(original);
    // clone copies local values, which depend on the old parent. An original at x 2 under an
    // unrotated, unscaled parent at x 10 has its copy set to x 12.
    if (worldPositionStays) {
        // The detached copy carries the original's world placement, which adopt then keeps.
        tree->setLocalPosition(original.position());
        tree->setLocalEulerAngles(original.eulerAngles());
        tree->setLocalScale(original.lossyScale());
    }
    return placeUnder(std::move(tree), parent, worldPositionStays);
}

}  // namespace engine
