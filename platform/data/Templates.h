#pragma once
// Templates: node trees copied into the scene, either read from a resource file ("Plimsy/3" is
// assets/resources/Plimsy/3.json) or cloned from a live node. The copy is complete before it enters
// the world, so its components' awake and onEnable see the whole tree.
#include <memory>
#include <string>

#include "platform/core/Node.h"

namespace engine {

class Templates {
public:
    // The template's tree, detached; null (and a log line) when it is missing or bad.
    static std::unique_ptr<Node> load(const std::string& path);
    // Loads a template under `parent` (null: the root of the active scene). worldPositionStays keeps the
    // template's own values as world placement; otherwise they are local to the parent.
    static Node* instantiate(const std::string& path, Node* parent, bool worldPositionStays = false);
    // Copies a live subtree under `parent` (null: the root of the active scene): every registered
    // component with its fields; references into the subtree point at the copy, others are kept.
    static Node* instantiate(const Node& original, Node* parent, bool worldPositionStays = false);
    // The same copy, detached.
    static std::unique_ptr<Node> clone(const Node& original);
};

}  // namespace engine
