/*
 * Turns scene JSON into node trees, all or nothing. loadFile reads an asset and passes its text to
 * loadText, while loadJson takes a parsed document; both run a Build, whose recursive node()
 * creates nodes, sets their properties and fills components through the type registry. A template
 * is read by a nested Build that shares the Budget. References between nodes are queued during
 * reading and resolved once the document's trees stand, and the first error ends the load and is
 * returned with its file and JSON pointer.
 */
#include "platform/data/SceneLoader.h"

#include <map>
#include <set>
#include <sstream>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/data/JsonPointer.h"
#include "platform/resources/Assets.h"
#include "platform/resources/Resources.h"

namespace engine {

namespace {

// Counters shared by a file and the templates it instantiates.
struct Budget {
    const SceneLimits& limits;
    // Counts node objects across the file and all template uses, repeated ones included. A node
    // using a template of three nodes costs four: itself and the three inside.
    size_t nodes = 0;
    std::vector<std::string> templates;  // the chain of templates being read, to refuse cycles
};

// The asset's text, or false and `error` saying why.
bool readAsset(const std::string& asset, size_t maxBytes, std::string& out, std::string& error) {
    auto bytes = Assets::tryRead(asset, maxBytes, error);
    if (!bytes) return false;
    out.assign(bytes->begin(), bytes->end());
    return true;
}

// Depth of the deepest value, measured without recursion (the document is untrusted).
bool withinDepth(const Json& doc, int limit) {
    // Walks the values with its own stack, the document itself being level 1. In {"nodes": [{}]}
    // the array is level 2 and the empty node level 3, so a limit of 3 passes and a limit of 2
    // fails.
    std::vector<std::pair<const Json*, int>> stack{{&doc, 1}};
    while (!stack.empty()) {
        auto [j, depth] = stack.back();
        stack.pop_back();
        if (depth > limit) return false;
        if (j->is_structured())
            for (auto& child : *j) stack.push_back({&child, depth + 1});
    }
    return true;
}

// Reads one document, either a scene or a single template. Ids, queued references and roots belong
// to this object, so a template resolves its references within itself and two templates may use
// the same id. Only the budget is shared with nested builds.
class Build : public LoadContext {
public:
    Build(std::string file, Budget& budget, int depthOffset, bool singleRoot)
        : file_(std::move(file)), budget_(budget), depthOffset_(depthOffset), singleRoot_(singleRoot) {}

    bool run(std::string_view text) {
        Json doc;
        try {
            doc = Json::parse(text);
        } catch (const Json::exception& e) {
            return fail("", std::string("malformed JSON: ") + e.what());
        }
        return run(doc);
    }

    bool run(const Json& doc) {
        // Checked before node() recurses over the document and before field readers see its
        // values.
        if (!withinDepth(doc, budget_.limits.maxJsonDepth))
            return fail("", "values nest deeper than " + std::to_string(budget_.limits.maxJsonDepth) + " levels");
        if (!doc.is_object()) return fail("", "expected an object {\"nodes\": [...]}");
        for (auto& [key, value] : doc.items())
            if (key != "nodes") return fail(pointerJoin("", key), "unknown key \"" + key + "\"");
        if (!doc.contains("nodes") || !doc["nodes"].is_array()) return fail("/nodes", "expected an array of nodes");
        const Json& nodes = doc["nodes"];
        // instantiateTemplate takes the front root of a finished build and relies on there being
        // exactly one.
        if (singleRoot_ && nodes.size() != 1) return fail("/nodes", "a template holds exactly one root node");
        for (size_t i = 0; i < nodes.size(); ++i) {
            auto n = node(nodes[i], "/nodes/" + std::to_string(i), 1);
            if (!n) return false;
            roots_.push_back(std::move(n));
        }
        // Runs after the last root is stored, so a reference may point to a node that comes later
        // in the document.
        return resolveReferences();
    }

    // Called by field readers while components() is filling a field. The JSON value is copied
    // along with the current field pointer, so a reference that fails later is still reported at
    // the field that holds it.
    void deferNode(const Json& ref, std::function<void(Node*)> assign) override {
        pending_.push_back({ref, std::move(assign), fieldPointer_});
    }

    const std::string& error() const { return error_; }
    // Moves the roots out, so it gives them only once.
    std::vector<std::unique_ptr<Node>> takeRoots() { return std::move(roots_); }

private:
    struct PendingRef {
        Json ref;
        std::function<void(Node*)> assign;
        std::string pointer;
    };

    // Keeps the first error and ignores later ones. The text has the form
    // "assets/scenes/A.json:/nodes/0/name: expected a string", and an empty pointer drops its
    // colon too. It returns false so that bool methods can return its result directly.
    bool fail(const std::string& pointer, const std::string& reason) {
        if (error_.empty()) error_ = file_ + (pointer.empty() ? "" : ":" + pointer) + ": " + reason;
        return false;
    }

    std::unique_ptr<Node> node(const Json& j, const std::string& ptr, int depth) {
        if (!j.is_object()) { fail(ptr, "expected a node object"); return nullptr; }
        if (depth + depthOffset_ > budget_.limits.maxDepth) {
            fail(ptr, "nodes nest deeper than " + std::to_string(budget_.limits.maxDepth) + " levels");
            return nullptr;
        }
        // Counted before the node is created, so the limit stops a huge document before it takes
        // more memory. The count is not lowered on failure, since one failure ends the whole load.
        if (++budget_.nodes > budget_.limits.maxNodes) {
            fail(ptr, "more than " + std::to_string(budget_.limits.maxNodes) + " nodes");
            return nullptr;
        }
        static const std::set<std::string, std::less<>> known{"name", "tag", "active", "id", "layer", "transform",
                                                              "rect", "components", "children", "template"};
        // An unknown key is an error, so a misspelled one is reported instead of silently having
        // no effect.
        for (auto& [key, value] : j.items())
            if (!known.count(key)) { fail(pointerJoin(ptr, key), "unknown key \"" + key + "\""); return nullptr; }

        std::unique_ptr<Node> n;
        std::vector<Component*> fromTemplate;
        if (j.contains("template")) {
            n = instantiateTemplate(j["template"], ptr + "/template", depth);
            if (!n) return nullptr;
            // Remembers which components came with the template, so that components() can override
            // them rather than add second ones.
            for (auto& c : n->components()) fromTemplate.push_back(c.get());
        } else {
            n = Node::create("Node");
        }
        // The object's own keys are applied after the template: a "name" here replaces that of the
        // template's root, and "children" here are added to the ones it brought.
        if (!properties(*n, j, ptr)) return nullptr;
        if (j.contains("components") && !components(*n, j["components"], ptr + "/components", fromTemplate)) return nullptr;
        if (j.contains("children")) {
            const Json& children = j["children"];
            if (!children.is_array()) { fail(ptr + "/children", "expected an array of nodes"); return nullptr; }
            for (size_t i = 0; i < children.size(); ++i) {
                auto child = node(children[i], ptr + "/children/" + std::to_string(i), depth + 1);
                if (!child) return nullptr;
                n->adopt(std::move(child));
            }
        }
        return n;
    }

    // Keys that are absent change nothing, so a node made from a template keeps the template's
    // values for them.
    bool properties(Node& n, const Json& j, const std::string& ptr) {
        if (j.contains("name")) {
            if (!j["name"].is_string()) return fail(ptr + "/name", "expected a string");
            n.setName(j["name"].get<std::string>());
        }
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) return fail(ptr + "/tag", "expected a string");
            n.setTag(j["tag"].get<std::string>());
        }
        if (j.contains("layer")) {
            if (!j["layer"].is_number_integer()) return fail(ptr + "/layer", "expected a whole number");
            n.layer = int(j["layer"].get<int64_t>());
        }
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) return fail(ptr + "/active", "expected a boolean");
            n.setActive(j["active"].get<bool>());
        }
        if (j.contains("id")) {
            const Json& id = j["id"];
            if (!id.is_string() || id.get<std::string>().empty()) return fail(ptr + "/id", "expected a non-empty string");
            // emplace keeps the first node with an id and reports a second one as a duplicate. The
            // stored address stays good while the tree is put together, because only the owning
            // pointers move, not the node.
            if (!ids_.emplace(id.get<std::string>(), &n).second)
                return fail(ptr + "/id", "duplicate id \"" + id.get<std::string>() + "\"");
        }
        if (j.contains("transform") && !transform(n, j["transform"], ptr + "/transform")) return false;
        if (j.contains("rect") && !rect(n, j["rect"], ptr + "/rect")) return false;
        return true;
    }

    bool transform(Node& n, const Json& t, const std::string& ptr) {
        if (!t.is_object()) return fail(ptr, "expected an object {\"position\", \"euler\", \"scale\"}");
        std::string e;
        for (auto& [key, value] : t.items()) {
            // Defaults for a number left out of a two-number list. They come from here and not
            // from the node, so scale [2, 2] over a template gives z 1 whatever the template had,
            // and position [3, 4] gives z 0.
            float f[3] = {0, 0, 0};
            if (key == "scale") f[2] = 1;  // [x, y] scales keep z
            if (key != "position" && key != "euler" && key != "scale")
                return fail(pointerJoin(ptr, key), "unknown key \"" + key + "\"");
            if (!readFloats(value, f, 2, 3, e)) return fail(pointerJoin(ptr, key), e);
            Vec3 v{f[0], f[1], f[2]};
            if (key == "position") n.setLocalPosition(v);
            else if (key == "euler") n.setLocalEulerAngles(v);
            else n.setLocalScale(v);
        }
        return true;
    }

    bool rect(Node& n, const Json& r, const std::string& ptr) {
        if (!r.is_object()) return fail(ptr, "expected an object {\"anchorMin\", \"anchorMax\", \"pivot\", \"sizeDelta\", \"anchoredPosition\"}");
        // Values are written straight into the node's rect, so keys left out keep what it already
        // holds.
        RectData& d = n.rectData();
        std::string e;
        for (auto& [key, value] : r.items()) {
            // Maps the key to the member it sets; null doubles as the sign of an unknown key.
            Vec2* target = key == "anchorMin" ? &d.anchorMin
                         : key == "anchorMax" ? &d.anchorMax
                         : key == "pivot" ? &d.pivot
                         : key == "sizeDelta" ? &d.sizeDelta
                         : key == "anchoredPosition" ? &d.anchoredPosition
                                                     : nullptr;
            if (!target) return fail(pointerJoin(ptr, key), "unknown key \"" + key + "\"");
            float f[2];
            if (!readFloats(value, f, 2, 2, e)) return fail(pointerJoin(ptr, key), e);
            *target = {f[0], f[1]};
        }
        return true;
    }

    bool components(Node& n, const Json& list, const std::string& ptr, std::vector<Component*>& fromTemplate) {
        if (!list.is_array()) return fail(ptr, "expected an array of components");
        const TypeRegistry& registry = TypeRegistry::instance();
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string cptr = ptr + "/" + std::to_string(i);
            const Json& cj = list[i];
            if (!cj.is_object()) return fail(cptr, "expected a component object {\"type\", \"fields\"}");
            for (auto& [key, value] : cj.items())
                if (key != "type" && key != "enabled" && key != "fields")
                    return fail(pointerJoin(cptr, key), "unknown key \"" + key + "\"");
            if (!cj.contains("type") || !cj["type"].is_string()) return fail(cptr + "/type", "expected a component type name");
            const std::string typeName = cj["type"].get<std::string>();
            const ComponentType* type = registry.find(typeName);
            if (!type) return fail(cptr + "/type", "unknown component type \"" + typeName + "\"");

            // A template's own component of this type takes the overrides; otherwise a new one is added.
            Component* c = nullptr;
            // Each match is taken off the list, so entries pair up in order. If the template has
            // two components of a type, the first two entries of that type override them and a
            // third adds a new one.
            for (auto it = fromTemplate.begin(); it != fromTemplate.end(); ++it)
                if (typeName == (*it)->typeName()) { c = *it; fromTemplate.erase(it); break; }
            if (!c) c = n.addComponent(type->create());

            if (cj.contains("enabled")) {
                if (!cj["enabled"].is_boolean()) return fail(cptr + "/enabled", "expected a boolean");
                c->setEnabled(cj["enabled"].get<bool>());
            }
            if (!cj.contains("fields")) continue;
            const Json& fields = cj["fields"];
            if (!fields.is_object()) return fail(cptr + "/fields", "expected an object of field values");
            auto all = registry.allFields(*type);
            for (auto& [key, value] : fields.items()) {
                // Set before the field is read, because deferNode copies it during that read.
                fieldPointer_ = pointerJoin(cptr + "/fields", key);
                const FieldInfo* field = nullptr;
                for (auto* f : all)
                    if (f->name == key) field = f;
                if (!field) return fail(fieldPointer_, "unknown field \"" + key + "\" of " + typeName);
                std::string e;
                // The reader receives this build as its context. It can queue a node reference
                // through deferNode, since the target may not exist yet.
                if (!field->read(*c, value, *this, e)) return fail(fieldPointer_, e);
            }
        }
        return true;
    }

    std::unique_ptr<Node> instantiateTemplate(const Json& ref, const std::string& ptr, int depth) {
        if (!ref.is_string() || ref.get<std::string>().empty()) { fail(ptr, "expected a template path"); return nullptr; }
        const std::string path = ref.get<std::string>();
        // The list holds only templates still being read. If A includes B and B includes A, the
        // second A is refused, while using A twice side by side is fine because the first use has
        // been popped.
        for (auto& t : budget_.templates)
            if (t == path) { fail(ptr, "template \"" + path + "\" includes itself"); return nullptr; }
        // The list's size is the current nesting: with a limit of 2, a template inside a template
        // passes and a third level is refused.
        if (int(budget_.templates.size()) >= budget_.limits.maxTemplateNesting) {
            fail(ptr, "templates nest deeper than " + std::to_string(budget_.limits.maxTemplateNesting) + " levels");
            return nullptr;
        }
        const std::string asset = Resources::locate(path, {".json"});
        if (asset.empty()) { fail(ptr, "missing template \"" + path + "\""); return nullptr; }
        std::string text, e;
        const std::string shown = "assets/" + asset;
        if (!readAsset(asset, budget_.limits.maxFileBytes, text, e)) { fail(ptr, shown + " " + e); return nullptr; }

        // The template's root takes the place of this node, so both must count as the same level.
        // At depth 3 with offset 0 the inner offset is 2, and the inner root is checked as 1 + 2 =
        // 3.
        Build inner(shown, budget_, depthOffset_ + depth - 1, true);
        budget_.templates.push_back(path);
        bool ok = inner.run(std::string_view(text));
        budget_.templates.pop_back();
        // The inner error already names the template's file and pointer; this wraps it with the
        // place that used the template, so nested failures read from the outside in.
        if (!ok) { fail(ptr, "in template \"" + path + "\": " + inner.error()); return nullptr; }
        // The node can outlive the inner build, whose queued references were already assigned at
        // the end of its run.
        return std::move(inner.takeRoots().front());
    }

    // Understands two forms: "#door" looks up an id, and "Canvas/Panel" matches a root by name and
    // searches below it. Anything else that finds no node gives null, including a bare "#", since
    // empty ids are refused when read.
    Node* resolve(const Json& ref) const {
        if (!ref.is_string()) return nullptr;
        const std::string s = ref.get<std::string>();
        if (s.empty()) return nullptr;
        if (s[0] == '#') {
            auto it = ids_.find(s.substr(1));
            return it == ids_.end() ? nullptr : it->second;
        }
        size_t slash = s.find('/');
        const std::string first = s.substr(0, slash);
        for (auto& r : roots_) {
            if (r->name() != first) continue;
            if (slash == std::string::npos) return r.get();
            // Roots may share a name, so a miss below one goes on to the next.
            if (Node* n = r->find(std::string_view(s).substr(slash + 1))) return n;
        }
        return nullptr;
    }

    bool resolveReferences() {
        // Finds every target before assigning one, so a dangling reference fails the load with no
        // queued field set. The target at index i belongs to the pending entry at the same index.
        std::vector<Node*> targets;
        for (auto& p : pending_) {
            Node* n = resolve(p.ref);
            if (!n) return fail(p.pointer, "dangling reference " + p.ref.dump());
            targets.push_back(n);
        }
        for (size_t i = 0; i < pending_.size(); ++i) pending_[i].assign(targets[i]);
        pending_.clear();
        return true;
    }

    std::string file_;
    Budget& budget_;
    // Levels above this document's roots: 0 for a scene, and for a template the depth at which it
    // is used less one.
    int depthOffset_;
    bool singleRoot_;
    std::string error_;
    std::string fieldPointer_;
    // Plain pointers for lookup; the nodes are owned by roots_ or by the tree still being built.
    std::map<std::string, Node*> ids_;
    std::vector<PendingRef> pending_;
    std::vector<std::unique_ptr<Node>> roots_;
};

// Nested template builds do not pass through here, so a failure deep inside templates is logged
// once, with its full chain. On failure the roots already finished stay in the build and are freed
// with it.
SceneData finish(Build& build, bool ok) {
    SceneData data;
    if (ok) {
        data.roots = build.takeRoots();
    } else {
        data.error = build.error();
        Log::error("scene data " + data.error);
    }
    return data;
}

}  // namespace

SceneData SceneLoader::loadJson(const Json& doc, const std::string& file, const SceneLimits& limits) {
    // Each load starts with a new budget, so limits apply per load and not across several scenes.
    Budget budget{limits, 0, {}};
    Build build(file, budget, 0, false);
    bool ok = build.run(doc);
    return finish(build, ok);
}

SceneData SceneLoader::loadText(std::string_view text, const std::string& file, const SceneLimits& limits) {
    // Checked before parsing, so oversized text costs no parsing work.
    if (text.size() > limits.maxFileBytes) {
        SceneData data;
        data.error = file + ": is larger than " + std::to_string(limits.maxFileBytes) + " bytes";
        Log::error("scene data " + data.error);
        return data;
    }
    Budget budget{limits, 0, {}};
    Build build(file, budget, 0, false);
    bool ok = build.run(text);
    return finish(build, ok);
}

SceneData SceneLoader::loadFile(const std::string& relative, const SceneLimits& limits) {
    const std::string shown = "assets/" + relative;
    std::string text, e;
    // Logged here because loadText, which reports the other failures, is not reached.
    if (!readAsset(relative, limits.maxFileBytes, text, e)) {
        SceneData data;
        data.error = shown + ": " + e;
        Log::error("scene data " + data.error);
        return data;
    }
    return loadText(text, shown, limits);
}

}  // namespace engine
