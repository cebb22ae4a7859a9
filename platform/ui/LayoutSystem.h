#pragma once
// The frame's layout stage: canvases take the reference rectangle, then every enabled content size
// fitter and layout group that is active runs, parents before children, so nested groups see the
// sizes their parents gave them.
#include <vector>

#include "platform/core/Subsystem.h"

namespace engine {

class Component;

class LayoutSystem : public Subsystem {
public:
    void layout(Engine& engine) override;
    // Lays out now (tests, and code that needs positions before the frame's layout stage).
    static void layoutNow();

    // Layout components report themselves while they are enabled.
    static void track(Component* c);
    static void untrack(Component* c);
};

}  // namespace engine
