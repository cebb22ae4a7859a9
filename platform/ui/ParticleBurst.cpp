/*
 * Simulates and draws short-lived sprite quads. play adds particles at the node's origin, update
 * moves them and drops the expired ones, and draw turns those left into one triangle batch. All
 * motion is kept in the node's own space, so flying particles follow the node when it moves.
 */
#include "platform/ui/ParticleBurst.h"

#include <cmath>
#include <random>

#include "platform/core/Engine.h"

namespace engine {

namespace {
// Particles draw from their own generator, so a burst never shifts the game's random draws.
float visualRandom(float low, float high) {
    // The fixed seed gives the same sequence on every run, and all bursts share it.
    static std::minstd_rand generator(12345);
    return std::uniform_real_distribution<float>(low, high)(generator);
}
}  // namespace

void ParticleBurst::play() {
    for (int i = 0; i < count; ++i) {
        // 90 degrees is straight up: a spread of 60 gives angles from 60 to 120, and 360 the full
        // circle.
        float angle = (90 + visualRandom(-spreadDegrees / 2, spreadDegrees / 2)) * kDeg2Rad;
        float speed = visualRandom(minSpeed, maxSpeed);
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.spin = visualRandom(-180.0f, 180.0f);
        // Playing again adds to the particles still in flight.
        particles_.push_back(p);
    }
}

void ParticleBurst::onEnable() {
    if (playOnEnable) play();
}

void ParticleBurst::update() {
    const float dt = gameTime().deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        // Speed changes before position, so the move uses the new speed: 300 under gravity -800
        // for 0.1 s becomes 220 and moves 22.
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // With a lifetime of 0 the particles go at the first update.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
}

void ParticleBurst::draw(DrawList& list, const Affine& toScreen) {
    if (particles_.empty()) return;
    const Affine m = toScreen * node().localToWorld();
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        // A lifetime of 0 counts as fully aged, which avoids dividing by zero.
        float life = lifetime > 0 ? clamp01(p.age / lifetime) : 1;
        // Half the side, as corners are measured from the centre: size 40 with endScale 0.2 is 24
        // wide at mid-life, so half is 12.
        float half = size * lerp(1, endScale, life) / 2;
        Color c = color;
        if (fade) c.a *= 1 - life;
        Affine q = m * Affine::trs(p.position, p.angle, {1, 1});
        // Indices count from the particle's own first corner; its two triangles share the diagonal
        // from corner 0 to corner 2.
        auto base = uint32_t(vertices.size());
        vertices.push_back({q.apply({-half, -half}), c, {0, 1}});
        vertices.push_back({q.apply({-half, half}), c, {0, 0}});
        vertices.push_back({q.apply({half, half}), c, {1, 0}});
        vertices.push_back({q.apply({half, -half}), c, {1, 1}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    list.triangles(sprite, std::move(vertices), std::move(indices));
}

void ParticleBurst::describe(TypeBuilder<ParticleBurst>& t) {
    t.field("sprite", &ParticleBurst::sprite);
    t.field("color", &ParticleBurst::color);
    t.field("count", &ParticleBurst::count);
    t.field("minSpeed", &ParticleBurst::minSpeed);
    t.field("maxSpeed", &ParticleBurst::maxSpeed);
    t.field("spreadDegrees", &ParticleBurst::spreadDegrees);
    t.field("gravity", &ParticleBurst::gravity);
    t.field("lifetime", &ParticleBurst::lifetime);
    t.field("size", &ParticleBurst::size);
    t.field("endScale", &ParticleBurst::endScale);
    t.field("fade", &ParticleBurst::fade);
    t.field("playOnEnable", &ParticleBurst::playOnEnable);
    t.field("sortingOrder", &ParticleBurst::renderOrder);
    t.op("Play", &ParticleBurst::play);
}

ENGINE_REGISTER_COMPONENT(ParticleBurst)

}  // namespace engine
