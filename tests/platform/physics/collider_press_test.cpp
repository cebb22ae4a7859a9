/*
 * Sends pointer events at world positions and checks which press callbacks reach the components
 * beside a collider. The fixture adds a camera to the physics world; pointer uses it to turn a
 * world point into a screen point, then steps once so that each event is handled before the next
 * is pushed. The log components keep the order of the callbacks, or count clicks in the test that
 * adds the UI systems.
 */
#include "PhysicsFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystems.h"

using namespace physics_test;

namespace {

struct PressLog : Component, IColliderPressHandler {
    ENGINE_COMPONENT(PressLog)
public:
    std::vector<std::string> calls;
    void onMouseDown() override { calls.push_back("down"); }
    // Drags can repeat while the pointer is held, so a run of them counts as one entry and the
    // expected lists do not depend on the number of steps.
    void onMouseDrag() override { if (calls.empty() || calls.back() != "drag") calls.push_back("drag"); }
    void onMouseUp() override { calls.push_back("up"); }
    void onMouseUpAsButton() override { calls.push_back("button"); }
};

struct ClickLog : Component, IPointerClickHandler {
    ENGINE_COMPONENT(ClickLog)
public:
    int clicks = 0;
    void onPointerClick(PointerEventData&) override { ++clicks; }
};

struct ColliderPressTest : PhysicsTest {
    Camera* camera = nullptr;
    // PhysicsTest has no SetUp of its own, so there is no base call to make here.
    void SetUp() override {
        Node* cam = scene->addChild("Main Camera");
        cam->setTag("MainCamera");
        camera = cam->add<Camera>();
    }
    void pointer(InputEvent::Type type, Vec2 world) {
        engine.input().push({type, camera->worldToScreenPoint(world)});
        engine.step();
    }
};

}  // namespace

TEST_F(ColliderPressTest, PressReleasedOverTheColliderActsAsAButton) {
    Node* piece = ground({1, 1}, {1, 1}, "Piece");
    auto* log = piece->add<PressLog>();
    pointer(InputEvent::Type::PointerDown, {1, 1});
    engine.step(2);
    // The piece spans 0.5 to 1.5 on both axes, so x = 1.2 is still over it and the release counts
    // as a button press.
    pointer(InputEvent::Type::PointerMove, {1.2f, 1});
    pointer(InputEvent::Type::PointerUp, {1.2f, 1});
    EXPECT_EQ(log->calls, (std::vector<std::string>{"down", "drag", "up", "button"}));
}

TEST_F(ColliderPressTest, ReleaseElsewhereIsOnlyAnUp) {
    Node* piece = ground({1, 1}, {1, 1}, "Piece");
    auto* log = piece->add<PressLog>();
    pointer(InputEvent::Type::PointerDown, {1, 1});
    // (3, 3) is off the piece. The piece that took the press still hears the up, but not the
    // button call.
    pointer(InputEvent::Type::PointerUp, {3, 3});
    EXPECT_EQ(log->calls, (std::vector<std::string>{"down", "up"}));
    pointer(InputEvent::Type::PointerDown, {3, 3});  // a press that began off the piece
    pointer(InputEvent::Type::PointerUp, {1, 1});
    // Still the two calls from before: a release over the piece means nothing to it when the press
    // began elsewhere.
    EXPECT_EQ(log->calls.size(), 2u);
}

TEST_F(ColliderPressTest, OnlyTheTopmostColliderIsPressed) {
    Node* back = ground({0, 0}, {2, 2}, "Back");
    Node* front = ground({0, 0, }, {1, 1}, "Front");
    // The smaller z is nearer the viewer, so Front covers Back at the origin, where both contain
    // the point.
    front->setPosition({0, 0, -1});
    auto* backLog = back->add<PressLog>();
    auto* frontLog = front->add<PressLog>();
    pointer(InputEvent::Type::PointerDown, {0, 0});
    pointer(InputEvent::Type::PointerUp, {0, 0});
    // The covered collider hears nothing at all; a press is not passed on to what lies beneath.
    EXPECT_TRUE(backLog->calls.empty());
    EXPECT_EQ(frontLog->calls, (std::vector<std::string>{"down", "up", "button"}));
}

TEST_F(ColliderPressTest, UiPointerHandlersWorkOnWorldColliders) {
    // Click handlers need these systems, while the tests above get their mouse callbacks without
    // them.
    addUiSystems(engine);
    Node* piece = ground({-1, 2}, {1, 1}, "Piece");
    auto* log = piece->add<ClickLog>();
    pointer(InputEvent::Type::PointerDown, {-1, 2});
    pointer(InputEvent::Type::PointerUp, {-1, 2});
    EXPECT_EQ(log->clicks, 1);
    pointer(InputEvent::Type::PointerDown, {2, 2});
    pointer(InputEvent::Type::PointerUp, {2, 2});
    // (2, 2) misses the piece, which spans x from -1.5 to -0.5, so the count stays at 1.
    EXPECT_EQ(log->clicks, 1);
}
