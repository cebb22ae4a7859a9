#pragma once
// Runs the game without a window: every frame is a fixed step (1/60 s unless --fixed-dt), so runs are
// repeatable and tests own the clock. Driven, it runs frames only while a command asks for them.
#include <istream>

#include "platform/core/Engine.h"

namespace engine {

class Driver;

class HeadlessHost {
public:
    explicit HeadlessHost(Engine& engine) : engine_(engine) {}
    // Undriven: runs until the game quits. Driven: reads commands from `in` until "quit" or the end of
    // the input. Returns the process's exit status.
    int run(Driver* driver, std::istream& in);

private:
    void frame() { engine_.frame(engine_.time().fixedDeltaTime); }
    Engine& engine_;
};

}  // namespace engine
