#pragma once
// The level scene opened as the first scene of the process (a developer or test launch with
// --scene Plimsy): creates the transition canvas and the sound object that the home menu would
// have created, and keeps them across scene loads. Does nothing once they exist.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class DirectLaunch : public engine::Component {
    ENGINE_COMPONENT(DirectLaunch)
public:
    void awake() override;
    static void describe(engine::TypeBuilder<DirectLaunch>& t) {}
};
