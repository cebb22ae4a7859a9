#include "app/CloudMove.h"

#include <cmath>

#include "platform/core/Engine.h"

void CloudMove::update() {
    if (!rawImage) return;
    const float step = engine::gameTime().deltaTime * 0.1f;
    engine::Rect& uv = rawImage->uvRect;
    // The texture repeats: only the fraction matters, and keeping to it keeps the drift smooth for hours.
    uv.x = uv.x + x * step;
    uv.y = uv.y + y * step;
    uv.x -= std::floor(uv.x);
    uv.y -= std::floor(uv.y);
}

void CloudMove::describe(engine::TypeBuilder<CloudMove>& t) {
    t.field("rawImage", &CloudMove::rawImage);
    t.field("x", &CloudMove::x);
    t.field("y", &CloudMove::y);
}

ENGINE_REGISTER_COMPONENT(CloudMove)
