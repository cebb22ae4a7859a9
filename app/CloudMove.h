#pragma once
// A drifting picture: every frame the texture rectangle of rawImage moves by (x, y) x 0.1 per second
// of game time, keeping its size; the raw image repeats its texture, so the picture scrolls for ever.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/RawImage.h"

class CloudMove : public engine::Component {
    ENGINE_COMPONENT(CloudMove)
public:
    engine::Weak<engine::RawImage> rawImage;
    float x = 0;
    float y = 0;

    void update() override;
    static void describe(engine::TypeBuilder<CloudMove>& t);
};
