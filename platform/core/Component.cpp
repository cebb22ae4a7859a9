/*
 * Turns changes in a component's state into lifecycle callbacks and hands its delayed calls and
 * routines to the engine's scheduler. Flags record what has already been reported, so a repeated
 * request does nothing. The first onEnable also queues the component with the engine, which calls
 * runStart later.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    refreshEnabled();
}

void Component::runAwake() {
    if (awoken_) return;
    awoken_ = true;
    awake();
}

void Component::refreshEnabled() {
    // A component under an inactive parent counts as off even while enabled_ is true, and nothing
    // is reported before awake has begun.
    bool should = enabled_ && awoken_ && !destroyed_ && node_ && node_->activeInHierarchy();
    if (should == enableNotified_) return;
    // Stored before the callback, so a setEnabled call made inside onEnable or onDisable is
    // compared with the new state.
    enableNotified_ = should;
    if (should) {
        onEnable();
        if (!started_)
            if (Engine* e = Engine::current()) e->componentEnabled(*this);
    } else {
        onDisable();
        // Deactivating the object stops its routines; disabling only the component does not.
        if (node_ && !node_->activeInHierarchy()) stopAllRoutines();
    }
}

void Component::runStart() {
    if (started_) return;
    started_ = true;
    start();
}

void Component::invoke(std::string name, float delay, std::function<void()> call) {
    Engine::get().scheduler().invoke(*this, std::move(name), delay, -1, std::move(call));
}

void Component::invokeRepeating(std::string name, float delay, float interval, std::function<void()> call) {
    Engine::get().scheduler().invoke(*this, std::move(name), delay, interval, std::move(call));
}

void Component::cancelInvoke(std::string_view name) {
    // The scheduler takes an empty name to mean every call, as cancelAllInvokes uses it, so an
    // empty name is ignored here.
    if (!name.empty()) Engine::get().scheduler().cancelInvoke(*this, name);
}

void Component::cancelAllInvokes() { Engine::get().scheduler().cancelInvoke(*this, {}); }

bool Component::isInvoking(std::string_view name) const { return Engine::get().scheduler().isInvoking(*this, name); }

RoutineId Component::startRoutine(Routine routine) {
    if (!isActiveAndEnabled() && node_ && !node_->activeInHierarchy()) return 0;  // inactive objects run no routines
    return Engine::get().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { Engine::get().scheduler().stop(id); }

void Component::stopAllRoutines() {
    // Uses current() because get() would dereference a null pointer when no engine exists.
    if (Engine* e = Engine::current()) e->scheduler().stopAll(*this);
}

bool Component::isRoutineRunning(RoutineId id) const { return Engine::get().scheduler().running(id); }

}  // namespace engine
