#pragma once
// A component is owned by its node and receives the engine's lifecycle calls:
//   awake       once, when it is created in (or first enters) the active world
//   onEnable    each time it becomes enabled and active in the hierarchy
//   start       once, before its first update
//   fixedUpdate each fixed physics step; update / lateUpdate each frame
//   onDisable   each time it stops being enabled and active
//   onDestroy   once, when it is destroyed (deferred to the end of the frame)
// Deferred work (delayed calls by name and routines) belongs to the component and dies with it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"

namespace engine {

using RoutineId = uint64_t;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The registered type name ("Button", "GameController"); see ENGINE_COMPONENT.
    virtual const char* typeName() const = 0;

    Node& node() const { return *node_; }
    LifeToken& lifeToken() { return life_; }
    bool alive() const { return life_.alive() && !destroyed_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

    template <class T>
    T* get() const { return node_->get<T>(); }

    // --- lifecycle, overridden by components
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The application went to the background (paused) or came back; the window lost or regained focus.
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationFocus(bool focused) {}

    // --- delayed calls by name, in scaled game time
    void invoke(std::string name, float delay, std::function<void()> call);
    void invokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;

    // --- routines. A routine runs at once up to its first wait. Deactivating the node stops them.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineId id) const;

    // --- engine internals
    bool awakeDone() const { return awoken_; }
    bool started() const { return started_; }
    bool enabledCallbacksOn() const { return enableNotified_; }

private:
    friend class Node;
    friend class Engine;
    void runAwake();
    void refreshEnabled();  // calls onEnable / onDisable when the effective state changed
    void runStart();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    LifeToken life_;
};

}  // namespace engine

// Declares the type name of a component class: ENGINE_COMPONENT(Button).
#define ENGINE_COMPONENT(Type)                                   \
public:                                                          \
    static constexpr const char* kTypeName = #Type;              \
    const char* typeName() const override { return kTypeName; }  \
                                                                 \
private:

// The same for a type whose name in scene data differs from its C++ name, such as a class in a
// namespace: ENGINE_COMPONENT_NAMED(ItemDrag, "SameItemSort.ItemDrag").
#define ENGINE_COMPONENT_NAMED(Type, Name)                       \
public:                                                          \
    static constexpr const char* kTypeName = Name;               \
    const char* typeName() const override { return kTypeName; }  \
                                                                 \
private:
