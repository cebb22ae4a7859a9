#pragma once
// The ads object, made once per process by the home menu: starts the ads facade and reports the
// application going to the background and coming back in the log.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class Ad : public engine::Component {
    ENGINE_COMPONENT(Ad)
public:
    void awake() override;
    void onApplicationPause(bool paused) override;
    static void describe(engine::TypeBuilder<Ad>&) {}
};
