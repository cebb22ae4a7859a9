/*
 * Cuts a level's Frame out of a screen capture and measures how far two such pictures differ.
 * Taking a picture advances the engine by one step, so the level moves on by a frame each time.
 */
#include "tools/levels/LevelPicture.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/ScreenCapture.h"

using namespace engine;

Sprite LevelPicture::take(Engine& engine, Node& level) {
    Node* frame = level.find("Frame");
    auto* capture = engine.find<ScreenCapture>();
    if (!frame || !capture) return nullptr;
    engine.step(1);
    Sprite screen = capture->readScreen();
    if (!screen) return nullptr;
    const Rect r = frame->worldBounds();
    // Clamped so the copy stays within the screen. On a screen 1920 high, a Frame at y 300 and
    // 1000 high covers rows 620 to 1620.
    int x0 = std::max(0, int(r.x)), x1 = std::min(screen->width, int(r.x + r.w));
    // Canvas y is up; the screen's rows run top to bottom.
    int y0 = std::max(0, screen->height - int(r.y + r.h)), y1 = std::min(screen->height, screen->height - int(r.y));
    int w = std::max(0, x1 - x0), h = std::max(0, y1 - y0);
    std::vector<uint8_t> out(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        std::copy_n(&screen->pixels()[(size_t(y0 + y) * screen->width + x0) * 4], size_t(w) * 4, &out[size_t(y) * w * 4]);
    return makeSprite("level picture", w, h, std::move(out));
}

float LevelPicture::differingShare(const SpriteAsset& a, const SpriteAsset& b, int tolerance) {
    if (a.width != b.width || a.height != b.height || a.width == 0 || a.height == 0) return 1;
    const auto& pa = a.pixels();
    const auto& pb = b.pixels();
    size_t differing = 0;
    for (size_t i = 0; i + 3 < pa.size() && i + 3 < pb.size(); i += 4)
        for (int c = 0; c < 4; ++c)
            if (std::abs(int(pa[i + size_t(c)]) - int(pb[i + size_t(c)])) > tolerance) {
                ++differing;
                // A pixel counts once, however many of its channels differ; a difference equal to
                // the tolerance does not count.
                break;
            }
    return float(differing) / float(size_t(a.width) * size_t(a.height));
}
