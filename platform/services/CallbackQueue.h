#pragma once
// Completion callbacks of the platform services. A phone delivers them from another activity once it
// returns; here they run on the main thread at the start of a later frame (after input is taken),
// never inside the call that asked for them.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Subsystem.h"

namespace engine {

class CallbackQueue : public Subsystem {
public:
    explicit CallbackQueue(Engine& engine) : engine_(engine) {}

    // The engine's queue, created on first use.
    static CallbackQueue& of(Engine& engine);

    void post(std::function<void()> call);
    size_t pending() const { return calls_.size(); }

    void processInput(Engine&) override;

private:
    struct Call {
        uint64_t postedInFrame;
        std::function<void()> call;
    };
    Engine& engine_;
    std::vector<Call> calls_;
};

}  // namespace engine
