/*
 * Turns JSON into field values and back, looks up registered component types, and calls their
 * operations by name. Readers return false with a message in e when the JSON has the wrong shape.
 * A Binding is read as text plus a node reference resolved through the load context, and invoke
 * finds the component and operation afresh on each call, so it reports a missing target or
 * operation in the log instead of failing at load.
 */
#include "platform/core/Reflect.h"

#include "platform/core/Log.h"

namespace engine {

// out must have room for maxCount floats. Entries past the end of a shorter array keep what the
// caller put there, and a failure midway leaves the earlier ones overwritten.
bool readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, std::string& e) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        e = "expected an array of " + std::to_string(minCount) +
            (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers";
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) {
            e = "expected finite numbers";
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

bool FieldCodec<Color>::read(const Json& j, Color& v, LoadContext&, std::string& e) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // A marker passed as the fallback, so a malformed string can be told from a parsed colour.
        Color bad{-1, -1, -1, -1};
        Color c = Color::fromHex(s.c_str(), bad);
        if (c == bad) { e = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""; return false; }
        v = c;
        return true;
    }
    // Alpha starts at 1, so [r, g, b] reads as opaque. v is assigned only after the whole array is
    // accepted.
    float f[4] = {1, 1, 1, 1};
    if (!readFloats(j, f, 3, 4, e)) { e = "expected a colour \"#RRGGBB\" or [r, g, b, a]"; return false; }
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

Json FieldCodec<Color>::write(const Color& v, SaveContext&) { return Json::array({v.r, v.g, v.b, v.a}); }

const FieldInfo* ComponentType::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* ComponentType::operation(std::string_view n) const {
    for (auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

const ComponentType* TypeRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

// Base fields come first, recursively, then the type's own. Bases that are not registered are
// skipped, and one reached by two routes is listed twice.
std::vector<const FieldInfo*> TypeRegistry::allFields(const ComponentType& t) const {
    std::vector<const FieldInfo*> out;
    for (auto& b : t.bases)
        if (const ComponentType* bt = find(b))
            for (auto* f : allFields(*bt)) out.push_back(f);
    for (auto& f : t.fields) out.push_back(&f);
    return out;
}

// The type's own operation wins over a base's of the same name; bases are then searched depth
// first in their listed order.
const OperationInfo* TypeRegistry::findOperation(const ComponentType& t, std::string_view op) const {
    if (const OperationInfo* o = t.operation(op)) return o;
    for (auto& b : t.bases)
        if (const ComponentType* bt = find(b))
            if (const OperationInfo* o = findOperation(*bt, op)) return o;
    return nullptr;
}

void logOperationArgumentError(const std::string& opName, const std::string& error) {
    Log::error("operation " + opName + ": bad argument: " + error);
}

void Binding::invoke() const {
    Node* n = target.get();
    if (!n) {
        Log::warning("binding " + qualifiedName() + ": its target is gone");
        return;
    }
    const TypeRegistry& reg = TypeRegistry::instance();
    for (auto& c : n->components()) {
        if (!c->alive()) continue;
        const ComponentType* t = reg.find(c->typeName());
        if (!t) continue;
        // The component of the named type, or one whose registered bases include it.
        bool matches = t->name == type;
        // Compares just the names listed on the type itself, whereas findOperation below also
        // follows the bases of bases.
        for (auto& b : t->bases) matches |= b == type;
        if (!matches) continue;
        if (const OperationInfo* o = reg.findOperation(*t, op)) {
            // Returns right after the call, so one component at most is invoked and the loop does
            // not go on over a list the operation may have changed.
            o->call(*c, argument);
            return;
        }
    }
    Log::warning("binding " + qualifiedName() + ": no such operation on " + n->path());
}

bool FieldCodec<Binding>::read(const Json& j, Binding& v, LoadContext& ctx, std::string& e) {
    if (!j.is_object() || !j.contains("op") || !j["op"].is_string()) {
        e = "expected a binding {\"target\": ..., \"op\": \"Type.Operation\"}";
        return false;
    }
    std::string op = j["op"].get<std::string>();
    size_t dot = op.find('.');
    // Splits at the first dot and needs text on both sides: "Door.Open" gives type Door and op
    // Open, while ".Open" and "Door." are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == op.size()) {
        e = "binding op must read \"Type.Operation\"";
        return false;
    }
    v.type = op.substr(0, dot);
    v.op = op.substr(dot + 1);
    v.argument = j.contains("arg") ? j["arg"] : Json();
    if (j.contains("target")) {
        if (!j["target"].is_string()) { e = "binding target must be a node reference"; return false; }
        // The callback keeps a reference to v, so the binding must stay at the same address until
        // the context has run it.
        ctx.deferNode(j["target"], [&v](Node* n) { v.target.reset(n); });
    }
    return true;
}

// Leaves out a target that is gone and a null argument; read accepts both as absent.
Json FieldCodec<Binding>::write(const Binding& v, SaveContext& ctx) {
    Json j{{"op", v.qualifiedName()}};
    if (v.target) j["target"] = ctx.nodeRef(v.target.get());
    if (!v.argument.is_null()) j["arg"] = v.argument;
    return j;
}

}  // namespace engine
