#pragma once
// The finished picture of a tidy level: the level's "Frame" rectangle as the screen shows it now,
// taken once the level has been solved by its own rules (LevelSolver). The build writes it for every
// level (render_level); the level-file tests take it again and compare.
#include "platform/resources/Sprite.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

class LevelPicture {
public:
    // Draws a frame and cuts the level's Frame out of it; null when the level has no Frame.
    static engine::Sprite take(engine::Engine& engine, engine::Node& level);
    // The share of pixels (0..1) whose colour differs by more than `tolerance` (0..255) in any channel;
    // 1 when the two pictures differ in size.
    static float differingShare(const engine::SpriteAsset& a, const engine::SpriteAsset& b, int tolerance);
};
