#pragma once
// The engine: owns the clock, input, scenes, deferred work and the subsystems, and runs the frame.
//
// The frame, in order (tests rely on it):
//   1. input events are taken and dispatched (event system)
//   2. fixed physics steps: components' fixedUpdate, then physics with its contact callbacks
//   3. start (for components that have not started), then update
//   4. delayed calls, then routines
//   5. tweens (subsystems' afterDeferred)
//   6. lateUpdate
//   7. layout
//   8. render
//   9. end-of-frame waits, then screen captures (subsystems' endOfFrame)
//  10. deferred destroys
//  11. a requested scene switch
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Time.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; exactly one exists at a time.
    static Engine& get();
    static Engine* current();

    Time& time() { return time_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }

    // Runs one frame that lasted realSeconds (clamped to Time::maxDeltaTime).
    void frame(float realSeconds);
    void step(int frames = 1) { for (int i = 0; i < frames; ++i) frame(time_.fixedDeltaTime); }

    // --- subsystems and services, looked up by type
    template <class T>
    T* add(std::unique_ptr<T> system) {
        T* raw = system.get();
        if constexpr (std::is_base_of_v<Subsystem, T>) subsystems_.push_back(raw);
        services_[std::type_index(typeid(T))] = raw;
        owned_.push_back(std::shared_ptr<void>(std::move(system)));
        return raw;
    }
    template <class T, class... Args>
    T* emplace(Args&&... args) { return add(std::make_unique<T>(std::forward<Args>(args)...)); }
    // Registers an object owned elsewhere under its type (or an interface it implements).
    template <class T>
    void provide(T* service) { services_[std::type_index(typeid(T))] = service; }
    template <class T>
    T* find() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::vector<Subsystem*>& subsystems() const { return subsystems_; }

    // --- deferred destroy: the object goes at the end of the frame (or after a delay in game time)
    void destroy(Node* node, float delay = 0);
    void destroy(Component* component);
    // Frees a node at once (scene unload, shutdown).
    void destroyImmediate(Node* node);

    // Lifecycle plumbing called by Node and Component.
    void componentEnabled(Component& c);
    void notifyDestroyed(Node& n);
    void notifyDestroyed(Component& c);

    // The host reports application state at once (a minimised game runs no frames): every active,
    // enabled component that has started hears it.
    void notifyApplicationPause(bool paused);
    void notifyApplicationFocus(bool focused);

    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

private:
    void runFixedSteps();
    void runStarts();
    void runUpdates(bool late);
    void runDestroys();

    Time time_;
    Input input_;
    SceneManager scenes_;
    Scheduler scheduler_;
    std::vector<Subsystem*> subsystems_;
    std::map<std::type_index, void*> services_;
    std::vector<std::shared_ptr<void>> owned_;
    std::vector<Weak<Component>> pendingStart_;
    std::vector<Weak<Node>> pendingNodeDestroys_;
    std::vector<Weak<Component>> pendingComponentDestroys_;
    struct DelayedDestroy { Weak<Node> node; double at; };
    std::vector<DelayedDestroy> delayedDestroys_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    Engine* previous_ = nullptr;
};

// Shorthands for game code.
inline Time& gameTime() { return Engine::get().time(); }
inline Input& input() { return Engine::get().input(); }
inline SceneManager& scenes() { return Engine::get().scenes(); }
inline void destroy(Node* node, float delay = 0) { Engine::get().destroy(node, delay); }
inline void destroy(Component* component) { Engine::get().destroy(component); }

}  // namespace engine
