#pragma once
// Component types for scene data: one registry maps a type name to a factory, the fields that scene
// files may set, and the operations that controls may bind to by name ("Home.LoadGameScene").
//
// In a component's .cpp:
//   void Button::describe(TypeBuilder<Button>& t) {
//       t.field("interactable", &Button::interactable);
//       t.op("Press", &Button::Press);
//   }
//   ENGINE_REGISTER_COMPONENT(Button)
//
// Field values are read from JSON by FieldCodec<T>; a subsystem that adds a value type (sprites,
// audio clips) specialises FieldCodec for it in its own header.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

using Json = nlohmann::json;

// What a field reader may ask of the loader: node references resolve after the whole file is built.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // ref is "#id" (an id given in the same file) or a path of names; assign runs once the tree exists
    // (with null when the reference dangles; the loader reports that).
    virtual void deferNode(const Json& ref, std::function<void(Node*)> assign) = 0;
};

// What a field writer may ask: how to name a node so that reading the text back finds it again.
class SaveContext {
public:
    virtual ~SaveContext() = default;
    virtual Json nodeRef(const Node* node) = 0;
};

template <class T, class Enable = void>
struct FieldCodec;  // static bool read(const Json&, T&, LoadContext&, std::string& error); static Json write(const T&, SaveContext&)

template <>
struct FieldCodec<bool> {
    static bool read(const Json& j, bool& v, LoadContext&, std::string& e) {
        if (j.is_boolean()) { v = j.get<bool>(); return true; }
        if (j.is_number_integer()) { v = j.get<int64_t>() != 0; return true; }
        e = "expected a boolean";
        return false;
    }
    static Json write(const bool& v, SaveContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool read(const Json& j, T& v, LoadContext&, std::string& e) {
        if (!j.is_number()) { e = "expected a number"; return false; }
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) { e = "expected a whole number"; return false; }
            v = T(j.get<int64_t>());
        } else {
            double d = j.get<double>();
            if (!std::isfinite(d)) { e = "expected a finite number"; return false; }
            v = T(d);
        }
        return true;
    }
    static Json write(const T& v, SaveContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool read(const Json& j, T& v, LoadContext&, std::string& e) {
        if (!j.is_number_integer()) { e = "expected an enumeration value (a whole number)"; return false; }
        v = T(j.get<int64_t>());
        return true;
    }
    static Json write(const T& v, SaveContext&) { return int64_t(v); }
};

template <>
struct FieldCodec<std::string> {
    static bool read(const Json& j, std::string& v, LoadContext&, std::string& e) {
        if (!j.is_string()) { e = "expected a string"; return false; }
        v = j.get<std::string>();
        return true;
    }
    static Json write(const std::string& v, SaveContext&) { return v; }
};

bool readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, std::string& e);

template <>
struct FieldCodec<Vec2> {
    static bool read(const Json& j, Vec2& v, LoadContext&, std::string& e) {
        float f[2] = {0, 0};
        if (!readFloats(j, f, 2, 2, e)) return false;
        v = {f[0], f[1]};
        return true;
    }
    static Json write(const Vec2& v, SaveContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static bool read(const Json& j, Vec3& v, LoadContext&, std::string& e) {
        float f[3] = {0, 0, 0};
        if (!readFloats(j, f, 2, 3, e)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
    static Json write(const Vec3& v, SaveContext&) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Rect> {
    static bool read(const Json& j, Rect& v, LoadContext&, std::string& e) {
        float f[4] = {0, 0, 0, 0};
        if (!readFloats(j, f, 4, 4, e)) return false;
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static Json write(const Rect& v, SaveContext&) { return Json::array({v.x, v.y, v.w, v.h}); }
};

// Colours: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with channels from 0 to 1.
template <>
struct FieldCodec<Color> {
    static bool read(const Json& j, Color& v, LoadContext&, std::string& e);
    static Json write(const Color& v, SaveContext&);
};

template <>
struct FieldCodec<Json> {
    static bool read(const Json& j, Json& v, LoadContext&, std::string&) { v = j; return true; }
    static Json write(const Json& v, SaveContext&) { return v; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool read(const Json& j, std::vector<T>& v, LoadContext& ctx, std::string& e) {
        if (!j.is_array()) { e = "expected an array"; return false; }
        v.clear();
        v.resize(j.size());  // element addresses stay put: deferred references may point into them
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<T>::read(j[i], v[i], ctx, e)) { e = "[" + std::to_string(i) + "] " + e; return false; }
        return true;
    }
    static Json write(const std::vector<T>& v, SaveContext& ctx) {
        Json a = Json::array();
        for (auto& x : v) a.push_back(FieldCodec<T>::write(x, ctx));
        return a;
    }
};

// A reference to a node: "#id" or a path.
template <>
struct FieldCodec<Weak<Node>> {
    static bool read(const Json& j, Weak<Node>& v, LoadContext& ctx, std::string& e) {
        if (j.is_null()) { v.reset(); return true; }
        if (!j.is_string()) { e = "expected a node reference (\"#id\" or a path)"; return false; }
        ctx.deferNode(j, [&v](Node* n) { v.reset(n); });
        return true;
    }
    static Json write(const Weak<Node>& v, SaveContext& ctx) { return v ? ctx.nodeRef(v.get()) : Json(); }
};

// A reference to a component: the node that carries it ("#id" or a path).
template <class C>
struct FieldCodec<Weak<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static bool read(const Json& j, Weak<C>& v, LoadContext& ctx, std::string& e) {
        if (j.is_null()) { v.reset(); return true; }
        if (!j.is_string()) { e = "expected a reference to the node that carries the component"; return false; }
        ctx.deferNode(j, [&v](Node* n) { v.reset(n ? n->get<C>() : nullptr); });
        return true;
    }
    static Json write(const Weak<C>& v, SaveContext& ctx) { return v ? ctx.nodeRef(&v->node()) : Json(); }
};

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const Json&, LoadContext&, std::string&)> read;
    std::function<Json(const Component&, SaveContext&)> write;
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&, const Json& argument)> call;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Types whose fields this type inherits (a derived component lists its base's fields too).
    std::vector<std::string> bases;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& t) : type_(t) {}

    template <class F, class Owner>
    TypeBuilder& field(const char* name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>);
        type_.fields.push_back({name,
                                [member](Component& c, const Json& j, LoadContext& ctx, std::string& e) {
                                    return FieldCodec<F>::read(j, static_cast<C&>(c).*member, ctx, e);
                                },
                                [member](const Component& c, SaveContext& ctx) {
                                    return FieldCodec<F>::write(static_cast<const C&>(c).*member, ctx);
                                }});
        return *this;
    }
    // A field of a plain part the component holds (`Part Owner::*part`), bound under the component.
    template <class F, class Part, class Owner>
    TypeBuilder& field(const char* name, Part Owner::*part, F Part::*member) {
        static_assert(std::is_base_of_v<Owner, C>);
        type_.fields.push_back({name,
                                [part, member](Component& c, const Json& j, LoadContext& ctx, std::string& e) {
                                    return FieldCodec<F>::read(j, (static_cast<C&>(c).*part).*member, ctx, e);
                                },
                                [part, member](const Component& c, SaveContext& ctx) {
                                    return FieldCodec<F>::write((static_cast<const C&>(c).*part).*member, ctx);
                                }});
        return *this;
    }
    // An operation without an argument, or with one argument read from the binding's "arg".
    template <class R, class Owner>
    TypeBuilder& op(const char* name, R (Owner::*fn)()) {
        type_.operations.push_back({name, [fn](Component& c, const Json&) { (static_cast<C&>(c).*fn)(); }});
        return *this;
    }
    template <class R, class Owner, class A>
    TypeBuilder& op(const char* name, R (Owner::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        type_.operations.push_back({name, [fn, n = std::string(name)](Component& c, const Json& arg) {
                                        Arg value{};
                                        if (!convertArgument(arg, value, n)) return;
                                        (static_cast<C&>(c).*fn)(value);
                                    }});
        return *this;
    }
    TypeBuilder& op(const char* name, std::function<void(C&, const Json&)> fn) {
        type_.operations.push_back({name, [fn](Component& c, const Json& arg) { fn(static_cast<C&>(c), arg); }});
        return *this;
    }
    TypeBuilder& base(const char* typeName) {
        type_.bases.emplace_back(typeName);
        return *this;
    }

private:
    template <class Arg>
    static bool convertArgument(const Json& arg, Arg& value, const std::string& opName);
    ComponentType& type_;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();

    template <class C>
    ComponentType& add() {
        ComponentType& t = types_[C::kTypeName];
        t.name = C::kTypeName;
        t.create = [] { return std::unique_ptr<Component>(new C()); };
        TypeBuilder<C> b(t);
        C::describe(b);
        return t;
    }
    const ComponentType* find(std::string_view name) const;
    // Every field of a type, its bases' first.
    std::vector<const FieldInfo*> allFields(const ComponentType& t) const;
    const OperationInfo* findOperation(const ComponentType& t, std::string_view op) const;
    const std::map<std::string, ComponentType, std::less<>>& types() const { return types_; }

private:
    std::map<std::string, ComponentType, std::less<>> types_;
};

void logOperationArgumentError(const std::string& opName, const std::string& error);

template <class C>
template <class Arg>
bool TypeBuilder<C>::convertArgument(const Json& arg, Arg& value, const std::string& opName) {
    struct NoRefs : LoadContext {
        void deferNode(const Json&, std::function<void(Node*)> assign) override { assign(nullptr); }
    } ctx;
    std::string error;
    if (!FieldCodec<Arg>::read(arg, value, ctx, error)) {
        logOperationArgumentError(opName, error);
        return false;
    }
    return true;
}

// An operation bound in scene data: run operation `op` of component type `type` on the node `target`.
struct Binding {
    Weak<Node> target;
    std::string type;
    std::string op;
    Json argument;
    // "Home.LoadGameScene"
    std::string qualifiedName() const { return type + "." + op; }
    // Runs the operation; logs and does nothing when the target, component or operation is missing.
    void invoke() const;
};

template <>
struct FieldCodec<Binding> {
    // {"target": "#id" or path, "op": "Type.Operation", "arg": ...}
    static bool read(const Json& j, Binding& v, LoadContext& ctx, std::string& e);
    static Json write(const Binding& v, SaveContext& ctx);
};

}  // namespace engine

#define ENGINE_REGISTER_COMPONENT(Type)                                               \
    namespace {                                                                       \
    [[maybe_unused]] const bool kRegistered##Type = [] {                              \
        ::engine::TypeRegistry::instance().add<Type>();                               \
        return true;                                                                  \
    }();                                                                              \
    }
