/*
 * Copies a live subtree in three passes: the nodes with their own properties, then the components
 * field by field, then the node references. Field values travel through JSON with this object as
 * both the writing and the reading context: nodeRef turns a pointer into a short token, and
 * deferNode keeps that token with its setter until the last pass. Tokens are indexes into copies_
 * and outside_, so they mean something only within one copy call.
 */
#include "platform/data/SubtreeCopier.h"

#include <charconv>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace engine {

std::unique_ptr<Node> SubtreeCopier::copy(const Node& original) {
    inside_.clear();
    copies_.clear();
    outside_.clear();
    pending_.clear();
    auto root = copyNode(original);
    // Fields are copied once every node exists, so references may point anywhere in the subtree.
    std::vector<std::pair<const Node*, Node*>> pairs;
    // The map is ordered by address, not by tree position. That does no harm, as references wait
    // until all components are made.
    for (auto& [from, index] : inside_) pairs.push_back({from, copies_[index]});
    for (auto& [from, to] : pairs) copyComponents(*from, *to);
    for (auto& p : pending_) {
        // Only nodeRef's own forms come back here: "#k" (copy k) or "@k" (outside node k).
        const std::string s = p.ref.is_string() ? p.ref.get<std::string>() : std::string();
        size_t index = 0;
        // "#12" gives index 12. A null reference gives an empty s, so parsed is false and assign
        // receives null.
        bool parsed = s.size() > 1 && std::from_chars(s.data() + 1, s.data() + s.size(), index).ec == std::errc();
        Node* target = nullptr;
        if (parsed && s[0] == '#' && index < copies_.size()) target = copies_[index];
        else if (parsed && s[0] == '@' && index < outside_.size()) target = outside_[index].get();
        p.assign(target);
    }
    pending_.clear();
    return root;
}

std::unique_ptr<Node> SubtreeCopier::copyNode(const Node& original) {
    auto n = Node::create(original.name());
    // The index is read before push_back, so it is this node's slot: the root gets 0 and its first
    // live child 1.
    inside_[&original] = copies_.size();
    copies_.push_back(n.get());
    n->setTag(original.tag());
    n->layer = original.layer;
    n->setLocalPosition(original.localPosition());
    n->setLocalEulerAngles(original.localEulerAngles());
    n->setLocalScale(original.localScale());
    if (original.hasRect()) n->rectData() = original.rectData();
    n->setActive(original.activeSelf());
    // A dead child is skipped with everything below it and gets no index, so a reference to it is
    // handled as one to an outside node.
    for (auto& child : original.children())
        if (child->alive()) n->adopt(copyNode(*child));
    return n;
}

void SubtreeCopier::copyComponents(const Node& original, Node& copy) {
    const TypeRegistry& registry = TypeRegistry::instance();
    for (auto& c : original.components()) {
        if (!c->alive()) continue;
        const ComponentType* type = registry.find(c->typeName());
        if (!type) {
            Log::warning(std::string("copy of ") + original.path() + ": component " + c->typeName() +
                         " is not registered and is left out");
            continue;
        }
        Component* made = copy.addComponent(type->create());
        made->setEnabled(c->enabled());
        for (const FieldInfo* f : registry.allFields(*type)) {
            std::string error;
            if (!f->read(*made, f->write(*c, *this), *this, error))
                Log::warning(std::string("copy of ") + original.path() + ": field " + c->typeName() + "." + f->name +
                             " not copied: " + error);
        }
    }
}

Json SubtreeCopier::nodeRef(const Node* node) {
    if (!node) return Json();
    if (auto it = inside_.find(node); it != inside_.end()) return "#" + std::to_string(it->second);
    // Each call adds an entry, even for a node met before; every token still leads to its own
    // node.
    outside_.emplace_back(const_cast<Node*>(node));
    return "@" + std::to_string(outside_.size() - 1);
}

void SubtreeCopier::deferNode(const Json& ref, std::function<void(Node*)> assign) {
    pending_.push_back({ref, std::move(assign)});
}

}  // namespace engine
