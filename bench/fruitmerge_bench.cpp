// The fruit merge with a pile of 100 fruits in the real scene "2048 Merge":
//  - one physics step of the pile through our layer (contacts delivered to the fruits), beside
//    bare Box2D with a copy of the same bodies in the same run. Goal: ours within 1.1 times the bare
//    step. Each iteration runs the same second (60 steps) from the same poses, the pile at rest.
//  - the busiest frame: the full container with every fruit awake, one whole frame (physics,
//    updates, tweens, layout and drawing) at 1080 x 1920 in software. Goal: 4 ms or less.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>
#include <vector>

#include "HeadlessGame.h"
#include "minigames/fruitmerge/Fruit.h"
#include "minigames/fruitmerge/FruitMerge.h"
#include "platform/data/Templates.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/box2d/Box2dHandles.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlRenderer.h"

using namespace engine;

namespace {

constexpr int kFruits = 100;
constexpr int kSteps = 60;
constexpr float kDt = 1 / 60.0f;

struct Pose {
    Weak<Fruit> fruit;
    Vec3 position;
    Vec3 angles;
};

// The scene with 100 fruits dropped into it and settled. Each benchmark makes its own and lets it go
// at its end, so the scene's main camera does not outlive it into the next file's benchmarks.
struct Pile {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tidy-bench-fruitmerge";
    std::unique_ptr<Engine> engine = headlessGame(dataDir);
    FruitMerge* game = nullptr;
    Physics2D* physics = nullptr;
    std::vector<Pose> poses;

    Pile() {
        Bootstrap::startScene(*engine, "2048 Merge");
        engine->step(2);
        game = Camera::main()->get<FruitMerge>();
        physics = engine->find<Physics2D>();
        // Rows of the two smallest fruits until 100 rest in the container (filling it to the line).
        // Merging is held off as at the end of a round, so the pile keeps its 100 fruits; a pile at
        // rest brings no new contacts for the merge rule to look at anyway.
        game->isGameOver = true;
        for (int row = 0; landed() < kFruits; ++row) {
            const float r = 0.65f;
            for (int i = 0; landed() < kFruits && i < 8; ++i)
                place(1 + (i + row) % 2, {-4.55f + float(i) * 2 * r + float(row % 2) * r * 0.5f, 4.5f});
            engine->step(40);
        }
        engine->step(180);  // at rest
        for (auto& child : game->fruitsParent->children())
            if (Fruit* f = child->get<Fruit>(); f && f->fruitState != FruitState::Ready)
                poses.push_back({Weak<Fruit>(f), child->position(), child->localEulerAngles()});
    }
    ~Pile() {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
    // A landed fruit of a type at a point, as one that has already touched the pile.
    void place(int type, Vec2 at) {
        Node* n = Templates::instantiate(game->fruitResource(type), game->fruitsParent.get());
        n->setPosition({at.x, at.y, 0});
        n->setLocalScale(game->defaultScale);
        Fruit* f = n->get<Fruit>();
        f->fruitState = FruitState::Collision;
        f->body()->setGravityScale(1);
    }
    int landed() const {
        int n = 0;
        for (auto& child : game->fruitsParent->children())
            if (Fruit* f = child->get<Fruit>(); f && f->fruitState == FruitState::Collision && !child->destroyPending()) ++n;
        return n;
    }
    // Every fruit back where it rested, still.
    void restore() {
        for (const Pose& p : poses) {
            Fruit* f = p.fruit.get();
            if (!f) continue;
            f->node().setPosition(p.position);
            f->node().setLocalEulerAngles(p.angles);
            f->body()->setVelocity({0, 0});
            f->body()->setAngularVelocity(0);
            f->body()->wakeUp();
        }
        physics->sync();
    }
};

// A copy of every body of the game's world (type, pose, damping, gravity scale, fixtures), in a
// world of its own with the same gravity.
struct BareWorld {
    b2World world;
    std::vector<std::pair<b2Body*, b2Transform>> dynamic;

    explicit BareWorld(b2World& from) : world(from.GetGravity()) {
        for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.gravityScale = b->GetGravityScale();
            def.enabled = b->IsEnabled();
            b2Body* copy = world.CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                copy->CreateFixture(&fd);
            }
            if (def.type == b2_dynamicBody) dynamic.emplace_back(copy, copy->GetTransform());
        }
    }
    void restore() {
        for (auto& [body, pose] : dynamic) {
            body->SetTransform(pose.p, pose.q.GetAngle());
            body->SetLinearVelocity({0, 0});
            body->SetAngularVelocity(0);
            body->SetAwake(true);
        }
    }
};

void stepCounter(benchmark::State& state, const Pile& p) {
    state.counters["step"] = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    state.counters["fruits"] = double(p.poses.size());
}

void BM_FruitPileStep(benchmark::State& state) {
    Pile p;
    for (auto _ : state) {
        state.PauseTiming();
        p.restore();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) p.physics->fixedStep(*p.engine, kDt);
    }
    stepCounter(state, p);
}
BENCHMARK(BM_FruitPileStep)->Unit(benchmark::kMillisecond);

void BM_FruitPileStepBareBox2D(benchmark::State& state) {
    Pile p;
    p.restore();
    BareWorld bare(p.physics->simulation());
    for (auto _ : state) {
        state.PauseTiming();
        bare.restore();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) bare.world.Step(kDt, 8, 3);
    }
    benchmark::DoNotOptimize(bare.world.GetBodyList()->GetPosition());
    stepCounter(state, p);
}
BENCHMARK(BM_FruitPileStepBareBox2D)->Unit(benchmark::kMillisecond);

// The full container drawn every frame with the whole pile awake: each iteration puts the pile back
// at rest and runs the 30 frames in which it settles again.
void BM_FullContainerFrameSoftware(benchmark::State& state) {
    Pile p;
    auto* renderer = p.engine->find<SdlRenderer>();
    renderer->setDrawEveryFrame(true);
    constexpr int kFrames = 30;
    for (auto _ : state) {
        state.PauseTiming();
        p.restore();
        state.ResumeTiming();
        p.engine->step(kFrames);
    }
    renderer->setDrawEveryFrame(false);
    state.counters["frame"] = benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    state.counters["drawCalls"] = renderer->stats().geometryCalls;
}
BENCHMARK(BM_FullContainerFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
