/*
 * Keeps the enabled cameras in one list, in the order they were enabled, for main() to search, and
 * builds the world-to-canvas matrix from the camera's position.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

namespace engine {

static std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Camera::onEnable() { liveCameras().push_back(this); }
void Camera::onDisable() { std::erase(liveCameras(), this); }

Camera* Camera::main() {
    auto& cams = liveCameras();
    for (Camera* c : cams)
        if (c->node().compareTag("MainCamera")) return c;
    return cams.empty() ? nullptr : cams.front();
}

Affine Camera::worldToScreen() const {
    // With orthographicSize 5 this is 1920 / 10 = 192; a camera at x = 2 then gets the offset 540
    // - 384 = 156, which puts world x 2 at 540.
    float ppu = pixelsPerUnit();
    Vec3 p = node().position();
    // Scale about the camera position, then move it to the screen centre.
    return {ppu, 0, 0, ppu, kScreenWidth / 2 - p.x * ppu, kScreenHeight / 2 - p.y * ppu};
}

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize);
    t.field("backgroundColor", &Camera::backgroundColor);
}

ENGINE_REGISTER_COMPONENT(Camera)

}  // namespace engine
