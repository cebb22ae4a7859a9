#pragma once
// Deferred work of components: delayed calls by name and running routines.
// Entries hold weak handles to their owners and are dropped when the owner is destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace engine {

class Component;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();

    // --- delayed calls
    void invoke(Component& owner, std::string name, float delay, float interval, std::function<void()> call);
    void cancelInvoke(const Component& owner, std::string_view name);  // empty name: all of the owner's
    bool isInvoking(const Component& owner, std::string_view name) const;

    // --- routines
    uint64_t start(Component& owner, Routine routine);
    void stop(uint64_t id);
    void stopAll(const Component& owner);
    bool running(uint64_t id) const;
    size_t routineCount() const;

    // Frame stages: delayed calls then routines after update; end-of-frame waits after render.
    void runDelayedCalls();
    void runRoutines();
    void runEndOfFrame();

    // Called by a wait awaiter while its routine is running.
    void suspendCurrent(WaitRequest request, co::coroutine_handle<> handle);
    static Scheduler* current();

private:
    struct Call {
        Weak<Component> owner;
        const Component* ownerKey;
        std::string name;
        double due;
        float interval;  // < 0: once
        std::function<void()> call;
        uint64_t order;
        bool cancelled = false;
    };
    struct Running {
        uint64_t id;
        Weak<Component> owner;
        const Component* ownerKey;
        Routine top;
        WaitRequest wait;
        co::coroutine_handle<> resumeAt;
        uint64_t waitFrame = 0;  // frame in which the wait was requested
        bool stopped = false;
    };
    void resume(Running& r);
    void resumeReady(bool endOfFramePass);
    bool ready(const Running& r, bool endOfFramePass) const;
    void sweep();

    const Time& time_;
    std::vector<Call> calls_;
    std::vector<std::unique_ptr<Running>> routines_;
    Running* resuming_ = nullptr;
    uint64_t nextId_ = 1;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
