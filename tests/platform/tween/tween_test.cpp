/*
 * Plays tweens on a small engine, frame by frame, and checks what they do to nodes, values and
 * callbacks. A test starts tweens through the Tween functions, lets time pass with seconds(), then
 * compares transforms, handles and the log that note() callbacks write to. The main themes are
 * which tween replaces which, when a start value is taken, and what happens to callbacks when a
 * node, an owner or a tween goes away. Tweens need a TweenManager in the engine, which the fixture
 * adds and the last test leaves out.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it is a component whose lifetime a tween can be tied to.
struct Owner : Component {
    ENGINE_COMPONENT(Owner)
};

// The tolerance applies to each component separately. Tests use exact equality instead where a
// tween has to land on its target value itself.
void expectVec(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

struct TweenTest : ::testing::Test {
    // Must stay the first member: the manager and the node below are obtained from it during
    // construction.
    Engine engine;
    TweenManager* tweens = engine.emplace<TweenManager>();
    Node* node = engine.scenes().sceneRoot().addChild("Banner");
    std::vector<std::string> log;

    // Counts 60 frames to the second. Adding 0.5 before truncating rounds to the nearest frame, so
    // 0.45 s gives 27 frames even if the product falls slightly below 27.
    void seconds(float s) { engine.step(int(s * 60 + 0.5f)); }
    // The returned callable takes no arguments and holds its own copy of the text, but it reaches
    // the log through the fixture.
    auto note(std::string what) { return [this, what] { log.push_back(what); }; }
};

}  // namespace

TEST_F(TweenTest, DefaultsAreOneSecondOfEaseOutExpo) {
    Tween::scale(node, {3, 3, 3});
    seconds(0.5f);
    // The node starts at scale 1 and goes to 3, so the eased fraction is multiplied by 2 and added
    // to 1.
    float expected = 1 + 2 * evaluate(Ease::OutExpo, 0.5f);
    expectVec(node->localScale(), {expected, expected, expected}, 1e-3f);
    EXPECT_TRUE(Tween::isTweening(node));
    seconds(0.5f);
    EXPECT_EQ(node->localScale(), Vec3(3, 3, 3));
    EXPECT_FALSE(Tween::isTweening(node));
}

TEST_F(TweenTest, EveryKindReachesItsTarget) {
    Node* parent = engine.scenes().sceneRoot().addChild("Parent");
    // The offset makes world and local positions differ: a world x of 5 is a local x of -95 under
    // this parent, so mixing up move and moveLocal would show.
    parent->setLocalPosition({100, 0, 0});
    struct Case {
        const char* name;
        std::function<void(Node*)> start;
        std::function<void(Node*)> check;
    };
    // InOutBack and OutElastic swing past their target on the way, yet the last frame must leave
    // the exact end value.
    const Case cases[] = {
        {"move", [](Node* n) { Tween::move(n, {5, 6, 0}, 0.5f); },
         [](Node* n) { expectVec(n->position(), {5, 6, 0}); }},
        {"moveLocal", [](Node* n) { Tween::moveLocal(n, {5, 6, 0}, 0.5f); },
         [](Node* n) { expectVec(n->localPosition(), {5, 6, 0}); }},
        {"moveAnchored", [](Node* n) { Tween::moveAnchored(n, {30, -40}, 0.5f); },
         [](Node* n) { EXPECT_EQ(n->anchoredPosition(), Vec2(30, -40)); }},
        {"rotate", [](Node* n) { Tween::rotate(n, {0, 0, 90}, 0.5f).ease(Ease::InOutBack); },
         [](Node* n) { EXPECT_EQ(n->localEulerAngles(), Vec3(0, 0, 90)); }},
        {"scale", [](Node* n) { Tween::scale(n, {0, 0, 0}, 0.5f).ease(Ease::OutElastic); },
         [](Node* n) { EXPECT_EQ(n->localScale(), Vec3(0, 0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each case keeps one kind of tween from affecting the next.
        Node* n = parent->addChild(c.name);
        c.start(n);
        seconds(0.5f);
        c.check(n);
        EXPECT_FALSE(Tween::isTweening(n));
    }
}

TEST_F(TweenTest, DelayedScaleTakesOverOnlyWhenItsDelayIsOver) {
    // The result banner: pop toward 1.1 after 0.25 s, then settle at 1 from 0.5 s, while it moves.
    node->setLocalScale({0, 0, 0});
    auto pop = Tween::scale(node, {1.1f, 1.1f, 1.1f}, 1).delay(0.25f).onComplete(note("pop done"));
    Tween::move(node, {0, 200, 0}, 0.5f).delay(0.5f).ease(Ease::InOutCubic);
    auto settle = Tween::scale(node, {1, 1, 1}, 1).delay(0.5f).onStart(note("settle start"));

    // At 0.45 s pop has been running for 0.2 s, while settle still has 0.05 s of its delay left.
    seconds(0.45f);
    EXPECT_TRUE(pop.active());
    EXPECT_GT(node->localScale().x, 0.5f);  // the first scale tween runs despite the waiting one
    // Now at 0.55 s: settle began at 0.5 s and pushed pop out well before its own end at 1.25 s.
    seconds(0.1f);
    EXPECT_FALSE(pop.active());
    EXPECT_TRUE(settle.active());
    EXPECT_EQ(log, (std::vector<std::string>{"settle start"}));
    seconds(1);
    EXPECT_EQ(node->localScale(), Vec3(1, 1, 1));
    expectVec(node->position(), {0, 200, 0});  // the move was not a scale: it ran alongside
    EXPECT_EQ(log, (std::vector<std::string>{"settle start"}));  // the replaced tween never completes
}

TEST_F(TweenTest, MovesOfSeparateAnchoredAxesRunSideBySideButAWholeMoveReplacesThem) {
    auto x = Tween::moveAnchoredX(node, 100, 1).ease(Ease::Linear);
    auto y = Tween::moveAnchoredY(node, 50, 1).ease(Ease::Linear);
    seconds(0.5f);
    EXPECT_NEAR(node->anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(node->anchoredPosition().y, 25, 1e-3f);
    // Both axis tweens have half a second left here, so their handles going inactive after one
    // step means they were replaced, not finished.
    Tween::move(node, {0, 0, 0}, 0.5f);
    engine.step();
    EXPECT_FALSE(x.active());
    EXPECT_FALSE(y.active());
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    Tween::moveLocal(node, {10, 0, 0}, 1).delay(0.5f).ease(Ease::Linear).onStart(note("start"));
    seconds(0.25f);
    EXPECT_TRUE(log.empty());
    node->setLocalPosition({-10, 0, 0});  // moved while the tween waits
    // The delay ends within these frames, and that is when -10 is taken as the start value.
    seconds(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    seconds(0.5f);
    // Starting from 0, the halfway point would be 5.
    EXPECT_NEAR(node->localPosition().x, 0, 1e-3f);  // halfway from -10, not from 0
}

TEST_F(TweenTest, CallbacksRunStartThenUpdatesThenCompleteOnce) {
    int updates = 0;
    float last = -1;
    Tween::value(2, 4, 0.5f, [&](float v) { ++updates; last = v; log.push_back("update"); })
        .delay(0.1f)
        .onStart(note("start"))
        .onComplete(note("complete"));
    seconds(1);
    // Stops the test if the log is too short, since the checks below index into it.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "start");
    EXPECT_EQ(log[1], "update");
    EXPECT_EQ(log.back(), "complete");
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), 1);
    EXPECT_EQ(updates, 31);  // one at the start value when the delay ends, then one per frame of the 0.5 s
    EXPECT_EQ(last, 4.0f);
}

TEST_F(TweenTest, RestartAndPingPongLoops) {
    float restart = 0, pingPong = 0;
    // The count is the total number of passes, so this runs for 2 s and not for one pass plus two
    // repeats.
    auto r = Tween::value(0, 10, 1, [&](float v) { restart = v; }).ease(Ease::Linear).loop(LoopType::Restart, 2);
    Tween::value(0, 10, 1, [&](float v) { pingPong = v; }).ease(Ease::Linear).loop(LoopType::PingPong, 2)
        .onComplete(note("ping-pong done"));
    // Without a count the loop has no end.
    auto forever = Tween::scale(node, {2, 2, 2}, 0.25f).loop(LoopType::PingPong);

    seconds(1.5f);
    EXPECT_NEAR(restart, 5, 1e-3f);   // second pass, from the start again
    EXPECT_NEAR(pingPong, 5, 1e-3f);  // on the way back
    seconds(0.25f);
    EXPECT_NEAR(restart, 7.5f, 1e-3f);
    EXPECT_NEAR(pingPong, 2.5f, 1e-3f);
    seconds(0.25f);
    EXPECT_FALSE(r.active());
    // A restarting loop finishes at its target, while two ping-pong passes finish back at the
    // start value.
    EXPECT_EQ(restart, 10.0f);
    EXPECT_EQ(pingPong, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"ping-pong done"}));
    seconds(10);
    EXPECT_TRUE(forever.active());
    // 12 s have gone by in passes of 0.25 s, which makes 48.
    EXPECT_EQ(node->localScale(), Vec3(1, 1, 1));  // an even number of passes: back at the start
}

TEST_F(TweenTest, IgnoringTimeScaleRunsWhileTheGameIsPaused) {
    Node* other = engine.scenes().sceneRoot().addChild("Other");
    engine.time().timeScale = 0;
    Tween::scale(node, {2, 2, 2}, 0.5f).ignoreTimeScale().delay(0.25f);
    Tween::scale(other, {2, 2, 2}, 0.5f);
    // Exactly the delay plus the duration, so the delay has to ignore the time scale as well.
    seconds(0.75f);
    EXPECT_EQ(node->localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(other->localScale(), Vec3(1, 1, 1));
    // The paused tween is held at its start, not dropped.
    EXPECT_TRUE(Tween::isTweening(other));
}

TEST_F(TweenTest, PunchAndShakeComeBackToTheirStart) {
    node->setLocalPosition({3, 4, 0});
    node->setLocalEulerAngles({0, 0, 30});
    Tween::punchScale(node, {0.2f, 0.2f, 0.2f}, 1);
    Tween::shakeRotation(node, {0, 0, 10}, 0.25f);
    Tween::shakePosition(node, {25, 0, 0}, 0.25f);
    // All three effects are still under way at 0.1 s; the two shakes end at 0.25 s and the punch
    // at 1 s.
    seconds(0.1f);
    EXPECT_NE(node->localScale(), Vec3::one());
    EXPECT_NE(node->localEulerAngles(), Vec3(0, 0, 30));
    EXPECT_NE(node->localPosition(), Vec3(3, 4, 0));
    EXPECT_LE(std::fabs(node->localPosition().x - 3), 25.0f);
    seconds(0.2f);
    EXPECT_EQ(node->localEulerAngles(), Vec3(0, 0, 30));
    EXPECT_EQ(node->localPosition(), Vec3(3, 4, 0));
    // A second punch in the middle of the first keeps the first one's base: no drift.
    Tween::punchScale(node, {0.5f, 0.5f, 0.5f}, 1);
    // The second punch started at 0.3 s, while the scale was still displaced. Had it taken that
    // scale as its base, the node would not return to exactly one.
    seconds(2);
    EXPECT_EQ(node->localScale(), Vec3::one());
}

TEST_F(TweenTest, ScaleFromAndMoveFromStartAtOnceAndEndWhereTheNodeWas) {
    node->setLocalScale({0.8f, 0.8f, 0.8f});
    node->setPosition({10, 20, 0});
    Tween::scaleFrom(node, {0.5f, 0.5f, 0.5f}, 0.75f).delay(0.1f).ease(Ease::Spring);
    Tween::moveFrom(node, {-65, 95, 0}, 0.5f).ease(Ease::Linear);
    // No frame has run yet, so the start value must have been set by the call itself, with the old
    // 0.8 remembered as the target.
    EXPECT_EQ(node->localScale(), Vec3(0.5f, 0.5f, 0.5f));  // small during the delay already
    EXPECT_EQ(node->position(), Vec3(-65, 95, 0));
    seconds(1);
    EXPECT_EQ(node->localScale(), Vec3(0.8f, 0.8f, 0.8f));
    expectVec(node->position(), {10, 20, 0});
}

TEST_F(TweenTest, VectorAndColourValues) {
    Vec3 v;
    Color c;
    Tween::value(Vec3(0, 0, 0), Vec3(2, 4, 6), 1, [&](Vec3 x) { v = x; }).ease(Ease::Linear);
    Tween::value(Color::clear(), Color::white(), 1, [&](Color x) { c = x; }).ease(Ease::Linear);
    seconds(0.5f);
    expectVec(v, {1, 2, 3}, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
    seconds(0.5f);
    EXPECT_EQ(c, Color::white());
}

TEST_F(TweenTest, CancelAllStopsEveryTweenOfTheNodeWithoutCallbacks) {
    Node* other = engine.scenes().sceneRoot().addChild("Other");
    Tween::scale(node, {2, 2, 2}).onComplete(note("scale"));
    Tween::move(node, {5, 5, 0}).delay(0.5f).onStart(note("move"));
    Tween::scale(other, {2, 2, 2});  // another node's tween, which must go on
    // At this point the scale is halfway through and the move is still waiting, so cancelling is
    // tested on a running and on a delayed tween.
    seconds(0.25f);
    Tween::cancelAll(node);
    EXPECT_FALSE(Tween::isTweening(node));
    // Cancelling leaves the node where it is: it neither jumps to the target nor goes back.
    Vec3 frozen = node->localScale();
    seconds(2);
    EXPECT_EQ(node->localScale(), frozen);
    EXPECT_EQ(node->position(), Vec3(0, 0, 0));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(other->localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, TweensOfADestroyedNodeAreDroppedAndTheirCallbacksNeverRun) {
    Node* child = node->addChild("Star");
    Tween::scale(node, {2, 2, 2}).onUpdate([&](float) { log.push_back("node update"); });
    Tween::scale(child, {2, 2, 2}).delay(0.5f).onStart(note("child start")).onComplete(note("child done"));
    // Lets the node's tween run once, so that it is a live tween with a callback when the node is
    // destroyed.
    engine.step();
    log.clear();
    engine.destroy(node);
    engine.step();  // destroyed at the end of this frame
    // The frame that destroyed the node may still have logged an update; only what comes
    // afterwards counts.
    log.clear();
    seconds(2);
    EXPECT_TRUE(log.empty());
    // The child's tween, still in its delay, has to be gone as well, since the child is destroyed
    // along with its parent.
    EXPECT_EQ(tweens->liveCount(), 0u);
}

TEST_F(TweenTest, AnOwnersDeathDropsItsCallbacks) {
    auto* owner = node->addChild("Controller")->add<Owner>();
    Node* star = engine.scenes().sceneRoot().addChild("Star");
    Tween::scale(star, {2, 2, 2}, 1).owner(owner).onComplete(note("scale done"));
    // This tween has no node, only an owner, so it ends with the owner. The scale above belongs to
    // a living node and loses just its callback.
    auto fade = Tween::value(0, 1, 1, [&](float) { log.push_back("fade"); }).owner(owner);
    seconds(0.25f);
    engine.destroy(&owner->node());
    engine.step();  // the owner goes at the end of this frame
    log.clear();
    seconds(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(fade.active());
    EXPECT_EQ(star->localScale(), Vec3(2, 2, 2));  // the node's own animation still plays out
}

TEST_F(TweenTest, CallbacksMayStartTweensCancelThemselvesAndDestroyNodes) {
    Node* victim = engine.scenes().sceneRoot().addChild("Victim");
    Tween::scale(victim, {2, 2, 2}).onComplete(note("victim done"));
    // Runs at 0.5 s, halfway through the victim's one-second tween, so "victim done" must never be
    // logged. The new move has to start after cancelAll, which would otherwise remove it too.
    Tween::scale(node, {2, 2, 2}, 0.5f).onComplete([&] {
        Tween::cancelAll(node);
        // Destroys the victim at once and not at the end of the frame, so a tween's target
        // disappears while a completion callback is running.
        engine.destroyImmediate(victim);
        Tween::moveLocal(node, {1, 0, 0}, 0.5f).onComplete(note("chained done"));
    });
    TweenHandle self;
    // The callback reads self by reference, so the handle must be assigned before the first
    // update. The single "cancelled itself" in the log shows that it was.
    self = Tween::value(0, 1, 1, [&](float) { self.cancel(); log.push_back("cancelled itself"); });
    seconds(2);
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled itself", "chained done"}));
    EXPECT_EQ(node->localPosition(), Vec3(1, 0, 0));
}

TEST_F(TweenTest, AHandleOfAFinishedTweenNoLongerReachesItsRecycledSlot) {
    auto old = Tween::scale(node, {2, 2, 2}, 0.1f);
    seconds(0.2f);
    auto fresh = Tween::scale(node, {3, 3, 3}, 1);  // reuses the finished tween's slot
    // The old handle must be recognised as out of date although its slot is in use again; the
    // slot's position alone would lead these two calls to the new tween.
    old.cancel();
    old.onComplete(note("wrong tween"));
    EXPECT_TRUE(fresh.active());
    seconds(1);
    EXPECT_EQ(node->localScale(), Vec3(3, 3, 3));
    EXPECT_TRUE(log.empty());
}

TEST(TweenWithoutManager, SaysSoAndDoesNothing) {
    Engine engine;
    Node* node = engine.scenes().sceneRoot().addChild("N");
    Log::Capture capture;
    Log::setQuiet(true);
    // The handle that comes back must still accept the chained delay and onComplete, and the
    // callback must never run.
    auto h = Tween::scale(node, {2, 2, 2}).delay(1).onComplete([] { FAIL(); });
    auto none = Tween::scale(nullptr, {2, 2, 2});
    Log::setQuiet(false);
    EXPECT_FALSE(h.active());
    EXPECT_FALSE(none.active());
    // This message belongs to the call with a null node, which is refused separately.
    EXPECT_TRUE(capture.contains("missing node"));
    // 120 frames are 2 s, the delay plus the default duration, so a tween that had started after
    // all would have changed the scale and completed by now.
    engine.step(120);
    EXPECT_EQ(node->localScale(), Vec3::one());
}
