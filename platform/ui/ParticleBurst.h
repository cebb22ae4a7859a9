#pragma once
// A burst of sprite particles from the node's position: play() throws `count` particles outwards at
// random speeds and angles; they fall under gravity, fade and scale over their lifetime. Works on a
// canvas (pixels) and in the world (units), as the node's own space is used.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/render/DrawList.h"
#include "platform/resources/SpriteField.h"

namespace engine {

class ParticleBurst : public Component, public Renderable {
    ENGINE_COMPONENT(ParticleBurst)
public:
    Sprite sprite;
    Color color = Color::white();
    int count = 20;
    float minSpeed = 200, maxSpeed = 500;   // per second, in the node's units
    float spreadDegrees = 360;              // around straight up
    float gravity = -800;                   // added to the vertical speed per second
    float lifetime = 0.8f;
    float size = 40;
    float endScale = 0.2f;                  // size at the end of life, relative to the start
    bool fade = true;
    bool playOnEnable = false;
    int renderOrder = 0;                    // sorting among world pictures

    void play();
    bool isPlaying() const { return !particles_.empty(); }
    size_t aliveCount() const { return particles_.size(); }

    void onEnable() override;
    void update() override;
    void draw(DrawList& list, const Affine& toScreen) override;
    int sortingOrder() const override { return renderOrder; }
    static void describe(TypeBuilder<ParticleBurst>& t);

private:
    struct Particle {
        Vec2 position, velocity;  // in the node's space
        float age = 0, spin = 0, angle = 0;
    };
    std::vector<Particle> particles_;
};

}  // namespace engine
