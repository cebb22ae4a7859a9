#pragma once
// Copies a node subtree through the component registry: each field is written to JSON and read back
// into the copy. References are remapped: a node inside the subtree becomes its copy, one outside
// stays as it was.
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Reflect.h"

namespace engine {

class SubtreeCopier : public SaveContext, public LoadContext {
public:
    std::unique_ptr<Node> copy(const Node& original);

    Json nodeRef(const Node* node) override;
    void deferNode(const Json& ref, std::function<void(Node*)> assign) override;

private:
    std::unique_ptr<Node> copyNode(const Node& original);
    void copyComponents(const Node& original, Node& copy);

    std::map<const Node*, size_t> inside_;  // original node -> index into copies_
    std::vector<Node*> copies_;
    std::vector<Weak<Node>> outside_;
    struct Pending { Json ref; std::function<void(Node*)> assign; };
    std::vector<Pending> pending_;
};

}  // namespace engine
