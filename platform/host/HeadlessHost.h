#pragma once
// Runs the game without a window: every frame is a fixed step (1/60 s unless --fixed-dt), so runs are
// repeatable and tests own the clock. Driven, it runs frames only while a command asks for them.
#include <istream>

#include "platform/core/Engine.h"

namespace engine {

class Driver;
class FrameLog;

class HeadlessHost {
public:
    explicit HeadlessHost(Engine& engine) : engine_(engine) {}
    // Each frame's time goes to the log (null: none).
    void setFrameLog(FrameLog* log) { frameLog_ = log; }
    // Undriven: runs until the game quits. Driven: reads commands from `in` until "quit" or the end of
    // the input. Returns the process's exit status.
    int run(Driver* driver, std::istream& in);

private:
    void frame();
    Engine& engine_;
    FrameLog* frameLog_ = nullptr;
};

}  // namespace engine
