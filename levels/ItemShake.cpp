#include "levels/ItemShake.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/tween/Tween.h"

using namespace engine;

void ShakeItem(Node& item) {
    // The rotation quaternion of the item's Euler angles (z, then x, then y).
    Vec3 e = item.eulerAngles() * (3.14159265f / 180.0f);
    float cx = std::cos(e.x / 2), sx = std::sin(e.x / 2);
    float cy = std::cos(e.y / 2), sy = std::sin(e.y / 2);
    float cz = std::cos(e.z / 2), sz = std::sin(e.z / 2);
    float qx = sx * cy * cz + cx * sy * sz;
    float qy = cx * sy * cz - sx * cy * sz;
    float qz = cx * cy * sz - sx * sy * cz;
    Tween::shakeRotation(&item, Vec3{qx, qy, qz + 10}, 0.25f);
}
