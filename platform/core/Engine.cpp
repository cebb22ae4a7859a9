/*
 * Runs the game frame by frame and carries out the work that callbacks put off. Starts, destroys
 * and scene switches wait in queues that are drained at set points of the frame. The queues hold
 * weak handles, so an entry whose object has died reads as null and is skipped. A component comes
 * in through componentEnabled, is started by runStarts, is then reached by the tree walks, and
 * leaves through runDestroys.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace engine {

static Engine* gEngine = nullptr;

namespace detail {
double scaledNow() { return gEngine ? gEngine->time().time : 0; }
double realNow() { return gEngine ? gEngine->time().unscaledTime : 0; }
}  // namespace detail

// The new engine becomes the current one and remembers its predecessor, which the destructor puts
// back. Engines that overlap must therefore be destroyed in reverse order of creation.
Engine::Engine() : scheduler_(time_), previous_(gEngine) { gEngine = this; }

Engine::~Engine() {
    // Scenes go first, while the subsystems and gEngine are still in place for anything their
    // teardown calls.
    scenes_.clear();
    // Subsystems go in reverse order of creation.
    while (!owned_.empty()) owned_.pop_back();
    gEngine = previous_;
}

Engine& Engine::get() { return *gEngine; }
Engine* Engine::current() { return gEngine; }

void Engine::frame(float realSeconds) {
    time_.advance(realSeconds);

    input_.beginFrame();
    if (input_.quitRequested()) quit_ = true;
    for (auto* s : subsystems_) s->processInput(*this);

    runFixedSteps();
    // Needed even though each fixed step runs starts too: a short frame may take no fixed step,
    // and the last step's callbacks may enable more components.
    runStarts();
    runUpdates(false);

    scheduler_.runDelayedCalls();
    scheduler_.runRoutines();
    for (auto* s : subsystems_) s->afterDeferred(*this);

    runUpdates(true);
    for (auto* s : subsystems_) s->layout(*this);
    for (auto* s : subsystems_) s->render(*this);

    scheduler_.runEndOfFrame();
    for (auto* s : subsystems_) s->endOfFrame(*this);

    runDestroys();
    if (scenes_.applyPending()) {
        // The switch can kill components still waiting to start, so their dead handles are dropped
        // here.
        pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), [](auto& w) { return !w; }),
                            pendingStart_.end());
        for (auto* s : subsystems_) s->sceneLoaded(*this);
    }
}

void Engine::runFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 into the next frame.
    // The small tolerance keeps rounding error from putting off a step that is due.
    while (fixedAccumulator_ + 1e-6 >= time_.fixedDeltaTime && steps < 5) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        runStarts();
        for (Node* root : scenes_.roots()) {
            std::vector<Component*> list;
            root->getAllInChildren<Component>(list);
            for (Component* c : list)
                if (c->alive() && c->started() && c->isActiveAndEnabled()) c->fixedUpdate();
        }
        for (auto* s : subsystems_) s->fixedStep(*this, time_.fixedDeltaTime);
    }
    if (steps == 5) fixedAccumulator_ = 0;  // never spiral after a long stall
}

void Engine::componentEnabled(Component& c) { pendingStart_.emplace_back(&c); }

void Engine::runStarts() {
    // Starts may enable more components; run until none is waiting.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& w : batch) {
            Component* c = w.get();
            // A component switched off and on again before its start is queued twice; the started
            // check skips the second entry.
            if (!c || c->started() || !c->alive()) continue;
            if (!c->isActiveAndEnabled()) continue;  // starts when it is next enabled
            c->runStart();
        }
    }
}

// Visits a node's own components before its children. An inactive node cuts off its whole subtree,
// so the component test needs only enabled() and not the full hierarchy check. The loops go by
// index and read the size each turn, so a callback may append to the lists.
static void updateTree(Node& n, bool late) {
    if (!n.activeSelf() || !n.alive()) return;
    auto& comps = n.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->alive() || !c->started() || !c->enabled() || !c->enabledCallbacksOn()) continue;
        if (late) c->lateUpdate(); else c->update();
    }
    auto& children = n.children();
    for (size_t i = 0; i < children.size(); ++i) updateTree(*children[i], late);
}

void Engine::runUpdates(bool late) {
    for (Node* root : scenes_.roots()) updateTree(*root, late);
}

void Engine::destroy(Node* node, float delay) {
    if (!node || !node->alive()) return;
    if (delay > 0) {
        // At game time 10 a delay of 2.5 stores 12.5. Once that is reached, runDestroys passes the
        // node back here without a delay.
        delayedDestroys_.push_back({Weak<Node>(node), time_.time + delay});
        return;
    }
    if (node->destroyPending()) return;
    node->markDestroyPending();
    pendingNodeDestroys_.emplace_back(node);
}

void Engine::destroy(Component* c) {
    if (!c || !c->alive() || c->destroyPending_) return;
    c->destroyPending_ = true;
    pendingComponentDestroys_.emplace_back(c);
}

void Engine::destroyImmediate(Node* node) {
    if (!node || !node->alive()) return;
    node->destroyNow();
    auto owned = node->detach();  // frees the node unless it is a world root
}

void Engine::runDestroys() {
    for (auto& d : delayedDestroys_)
        if (d.node && d.at <= time_.time + 1e-9) destroy(d.node.get());
    // The loop above has marked the due nodes as pending, so this removes them along with entries
    // whose node died or was queued by another call.
    std::erase_if(delayedDestroys_, [&](auto& d) { return !d.node || d.node->destroyPending(); });

    // Callbacks may ask for more destroys, so rounds repeat until both queues are empty.
    while (!pendingComponentDestroys_.empty() || !pendingNodeDestroys_.empty()) {
        auto comps = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& w : comps) {
            Component* c = w.get();
            if (!c) continue;
            c->enabled_ = false;
            // The flag is cleared before the call, and onDisable runs only if onEnable was
            // reported and not yet undone.
            if (c->enableNotified_) { c->enableNotified_ = false; c->onDisable(); }
            if (c->awoken_) c->onDestroy();
            c->destroyed_ = true;
            // The scheduler and subsystems are told while weak handles to the component still
            // resolve. kill() then turns those handles null, and erasing comes last because c must
            // not be used after it.
            notifyDestroyed(*c);
            c->life_.kill();
            c->node().eraseComponent(c);
        }
        auto nodes = std::move(pendingNodeDestroys_);
        pendingNodeDestroys_.clear();
        for (auto& w : nodes) destroyImmediate(w.get());
    }
}

template <class Call>
static void eachListening(SceneManager& scenes, Call call) {
    // Weak handles, because the raw pointers in list would dangle if a listener freed another
    // component.
    std::vector<Weak<Component>> listeners;
    for (Node* root : scenes.roots()) {
        std::vector<Component*> list;
        root->getAllInChildren<Component>(list);
        for (Component* c : list) listeners.emplace_back(c);
    }
    // A listener may destroy or disable others; each is checked just before it is called.
    for (auto& w : listeners)
        if (Component* c = w.get(); c && c->alive() && c->started() && c->isActiveAndEnabled()) call(*c);
}

void Engine::notifyApplicationPause(bool paused) {
    eachListening(scenes_, [&](Component& c) { c.onApplicationPause(paused); });
}

void Engine::notifyApplicationFocus(bool focused) {
    eachListening(scenes_, [&](Component& c) { c.onApplicationFocus(focused); });
}

void Engine::notifyDestroyed(Node& n) {
    for (auto* s : subsystems_) s->nodeDestroyed(n);
}

void Engine::notifyDestroyed(Component& c) {
    // The empty name cancels all of the component's delayed calls.
    scheduler_.cancelInvoke(c, {});
    scheduler_.stopAll(c);
    for (auto* s : subsystems_) s->componentDestroyed(c);
}

}  // namespace engine
