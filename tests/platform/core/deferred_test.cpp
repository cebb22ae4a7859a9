/*
 * Tests work that a component puts off: named delayed calls and coroutine routines. The helper
 * component logs each stage it reaches, so a test can tell how far a routine got after a number of
 * frames. Both kinds of work belong to their component and must end with it.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

struct Owner : Component {
    ENGINE_COMPONENT(Owner)
public:
    std::vector<std::string> log;
    // Three log entries mark the stages: before the wait, after it, and one frame later. The flag
    // chooses a wait that ignores the time scale.
    Routine steps(float seconds, bool real) {
        log.push_back("begin");
        if (real) co_await waitRealtime(seconds); else co_await wait(seconds);
        log.push_back("after wait");
        co_await nextFrame();
        log.push_back("next frame");
    }
    Routine inner() {
        co_await wait(0.5f);
        log.push_back("inner done");
    }
    Routine outer() {
        co_await inner();
        log.push_back("outer done");
    }
};

struct DeferredTest : ::testing::Test {
    Engine engine;
    Owner* owner = nullptr;
    void SetUp() override { owner = engine.scenes().sceneRoot().addChild("O")->add<Owner>(); }
    // Adding a half rounds to the nearest frame, since a product just below a whole number would
    // otherwise lose one.
    void seconds(float s) { engine.step(int(s * 60 + 0.5f)); }
};

}  // namespace

TEST_F(DeferredTest, DelayedCallRunsOnceWhenDueAndCancelsByName) {
    int a = 0, b = 0;
    owner->invoke("A", 1.0f, [&] { ++a; });
    owner->invoke("B", 1.0f, [&] { ++b; });
    EXPECT_TRUE(owner->isInvoking("A"));
    owner->cancelInvoke("B");
    EXPECT_FALSE(owner->isInvoking("B"));
    seconds(0.9f);
    EXPECT_EQ(a, 0);
    // 54 frames have passed without the call, and 12 more go past the 60 it was due at.
    seconds(0.2f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(owner->isInvoking("A"));
    seconds(2);
    EXPECT_EQ(a, 1);
}

TEST_F(DeferredTest, DelayedCallsDieWithTheirOwner) {
    int a = 0;
    owner->invoke("A", 0.5f, [&] { ++a; });
    // Destroying the node drops the pending call. If it still ran, it would act for a component
    // that is gone.
    engine.destroy(&owner->node());
    seconds(1);
    EXPECT_EQ(a, 0);
}

TEST_F(DeferredTest, RoutineRunsToFirstWaitAtOnce) {
    // The routine runs inside this call up to its first wait, so "begin" is logged before any
    // frame.
    owner->startRoutine(owner->steps(1.0f, false));
    EXPECT_EQ(owner->log, (std::vector<std::string>{"begin"}));
    seconds(0.95f);
    EXPECT_EQ(owner->log.size(), 1u);
    engine.step(3);  // 1.0 s reached
    EXPECT_EQ(owner->log.back(), "after wait");
    // nextFrame puts the rest off to the following step, even though the wait before it is already
    // over.
    engine.step();
    EXPECT_EQ(owner->log.back(), "next frame");
}

TEST_F(DeferredTest, UnderTimeScaleZeroOnlyRealtimeWaitsAdvance) {
    engine.time().timeScale = 0;
    auto* other = engine.scenes().sceneRoot().addChild("P")->add<Owner>();
    owner->startRoutine(owner->steps(0.5f, false));
    other->startRoutine(other->steps(0.5f, true));
    seconds(2);
    // With the time scale at zero the ordinary wait makes no progress, however many frames pass.
    EXPECT_EQ(owner->log.size(), 1u);
    EXPECT_EQ(other->log.back(), "next frame");
    engine.time().timeScale = 1;
    // The wait was held and not lost: once time moves again it needs its full half second.
    seconds(0.6f);
    EXPECT_EQ(owner->log.back(), "next frame");
}

TEST_F(DeferredTest, NestedRoutineResumesItsCaller) {
    owner->startRoutine(owner->outer());
    seconds(0.6f);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"inner done", "outer done"}));
}

TEST_F(DeferredTest, StoppingAndDeactivatingEndRoutines) {
    RoutineId id = owner->startRoutine(owner->steps(0.5f, false));
    EXPECT_TRUE(owner->isRoutineRunning(id));
    owner->stopRoutine(id);
    EXPECT_FALSE(owner->isRoutineRunning(id));
    owner->startRoutine(owner->steps(0.5f, false));
    // Deactivating ends the routine for good; activating the node again does not resume it. Both
    // routines therefore log "begin" and nothing more.
    owner->node().setActive(false);
    owner->node().setActive(true);
    seconds(1);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"begin", "begin"}));
}
