// One physics step with 100 circles (50 resting in a row on the floor, 50 falling onto them), through
// our layer and through bare Box2D with the same bodies, in the same run. Goal: ours within 1.2 times
// the bare step. Each iteration runs the same second of simulation (60 steps) from the same start;
// "step" is the time of one step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr int kSteps = 60;
constexpr float kDt = 1 / 60.0f;
constexpr float kRadius = 0.1f;

struct Circle { Vec2 at; };
struct Box { Vec2 at, size; };

// The scene: a floor and two walls, a row of resting circles and a cloud of falling ones.
void layout(std::vector<Box>& boxes, std::vector<Circle>& circles) {
    boxes = {{{0, -0.5f}, {12, 1}}, {{-5.5f, 5}, {1, 10}}, {{5.5f, 5}, {1, 10}}};
    for (int i = 0; i < 50; ++i) circles.push_back({{-4.9f + i * 2 * kRadius, kRadius}});
    uint32_t seed = 12345;
    auto next = [&seed] { seed = seed * 1664525u + 1013904223u; return (seed >> 8) / float(1 << 24); };
    for (int i = 0; i < 50; ++i) circles.push_back({{-4.5f + 9 * next(), 1 + 4 * next()}});
}

struct Counter : Component, ICollisionHandler {
    ENGINE_COMPONENT(Counter)
public:
    int contacts = 0;
    void onCollisionEnter2D(const Collision2D&) override { ++contacts; }
    void onCollisionStay2D(const Collision2D&) override { ++contacts; }
};

void BM_PhysicsStepBareBox2D(benchmark::State& state) {
    std::vector<Box> boxes;
    std::vector<Circle> circles;
    layout(boxes, circles);
    for (auto _ : state) {
        state.PauseTiming();
        b2World world({0, -9.81f});
        for (const Box& b : boxes) {
            b2BodyDef def;
            def.position.Set(b.at.x, b.at.y);
            b2PolygonShape shape;
            shape.SetAsBox(b.size.x / 2, b.size.y / 2);
            world.CreateBody(&def)->CreateFixture(&shape, 0);
        }
        for (const Circle& c : circles) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(c.at.x, c.at.y);
            def.angularDamping = 0.05f;  // our rigidbody's default
            b2CircleShape shape;
            shape.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1;
            fd.friction = 0.4f;
            world.CreateBody(&def)->CreateFixture(&fd);
        }
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) world.Step(kDt, 8, 3);
        benchmark::DoNotOptimize(world.GetBodyList()->GetPosition());
    }
    state.counters["step"] = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepBareBox2D)->Unit(benchmark::kMillisecond);

// With handlers = 1 every circle carries a collision handler (as fruits do), so every contact is
// delivered as enter or stay.
void BM_PhysicsStepEngine(benchmark::State& state) {
    const bool handlers = state.range(0) != 0;
    std::vector<Box> boxes;
    std::vector<Circle> circles;
    layout(boxes, circles);
    int delivered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            auto* physics = engine.emplace<Physics2D>();
            Node* root = engine.scenes().sceneRoot().addChild("Fruits");
            for (const Box& b : boxes) {
                Node* n = root->addChild("Wall");
                n->setPosition(b.at);
                n->add<BoxCollider2D>()->setSize(b.size);
            }
            std::vector<Counter*> counters;
            for (const Circle& c : circles) {
                Node* n = root->addChild("Fruit");
                n->setPosition(c.at);
                auto* rb = n->add<Rigidbody2D>();
                rb->setUseAutoMass(true);
                n->add<CircleCollider2D>()->setRadius(kRadius);
                if (handlers) counters.push_back(n->add<Counter>());
            }
            physics->sync();  // bodies are made when the scene loads, not in the first step
            state.ResumeTiming();
            for (int i = 0; i < kSteps; ++i) physics->fixedStep(engine, kDt);
            state.PauseTiming();
            for (auto* c : counters) delivered += c->contacts;
        }
        state.ResumeTiming();
    }
    state.counters["step"] = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    state.counters["contacts/step"] =
        benchmark::Counter(double(delivered) / (double(state.iterations()) * kSteps));
}
BENCHMARK(BM_PhysicsStepEngine)->ArgName("handlers")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
