#include "platform/resources/Sprite.h"

#include <algorithm>

namespace engine {

float SpriteAsset::alphaAt(float u, float v) const {
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * height * 4) return 1;
    int x = std::clamp(int(u * width), 0, width - 1);
    int y = std::clamp(int((1 - v) * height), 0, height - 1);
    return pixels[(size_t(y) * width + x) * 4 + 3] / 255.0f;
}

Sprite makeSprite(std::string name, int width, int height, std::vector<uint8_t> rgba) {
    auto s = std::make_shared<SpriteAsset>();
    s->path = std::move(name);
    s->width = width;
    s->height = height;
    s->pixels = std::move(rgba);
    return s;
}

}  // namespace engine
