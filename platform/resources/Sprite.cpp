#include "platform/resources/Sprite.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

void SpriteAsset::decodeNow() const {
    auto decode = std::move(decode_);
    decode_ = nullptr;
    if (!decode(pixels_) || pixels_.size() != size_t(width) * height * 4) {
        // A picture that cannot be read shows as transparent rather than as garbage.
        Log::warning("picture \"" + path + "\" could not be decoded; it shows as empty");
        pixels_.assign(size_t(width) * height * 4, 0);
    }
}

const std::vector<uint8_t>& SpriteAsset::pixels() const {
    if (decode_) decodeNow();
    return pixels_;
}

std::vector<uint8_t>& SpriteAsset::editPixels() {
    if (decode_) decodeNow();
    return pixels_;
}

float SpriteAsset::alphaAt(float u, float v) const {
    const auto& pixels = this->pixels();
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
    s->editPixels() = std::move(rgba);
    return s;
}

}  // namespace engine
